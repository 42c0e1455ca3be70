#pragma once

#include "platform/input/Input.h"
#include "platform/math/Color.h"
#include "playtest/Scenario.h"

namespace zd {

class Animator;
class Label;

/// One client in a small lit scene: a floor tagged "Terrain" with its top at height 0, a camera and a canvas.
struct Workshop {
  explicit Workshop(Rig& rig);

  /// A solid coloured box.
  static Object& MakeBlock(Object& object, Vec3 size, Color color);
  static Animator& Animate(Object& object);
  Label& AddLabel();
  /// Presses a key for one frame, and lets another pass.
  void Strike(InputKey key);

  Rig& rig;
  Client& client;
  Scene& scene;
  Input& input;
  Object& camera;
  Object& canvas;
};

void PlayGridBuilder(const Playtest& playtest);
void PlayGrabKit(const Playtest& playtest);
void PlayTeamAI(const Playtest& playtest);
void PlaySmallScripts(const Playtest& playtest);

}  // namespace zd
