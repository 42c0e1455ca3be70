#pragma once

#include "platform/scene/Component.h"

namespace zd {

class AudioSource;

/// On the main camera, beside a `SetNamePlayerISaw`: the lamp by which a team-mate is watched, and the ambience.
class LightSet final : public Component {
 public:
  /// The lamp's range suits the Vorezod Ured map of that number; with any other number it stays as it is.
  void TurnOnLightShowFriend(std::string_view name, int mapNumber);
  void TurnOffLightShowFriend();
  void StarrtEvSounds();
  void StopEvSounds();

  Handle<Object> Lightttt;
  Handle<AudioSource> EnSound1, EnSound2;
};

}  // namespace zd
