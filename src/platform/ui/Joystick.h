#pragma once

#include "platform/ui/Control.h"

namespace zd {

/// A thumb stick that fills its rectangle and draws itself. On a desktop WASD and the arrows work it.
class Joystick final : public Control {
 public:
  void OnPress(Vec2 point, const Area& area) override { OnDrag(point, point, area); }
  void OnDrag(Vec2 point, Vec2, const Area& area) override;
  void OnRelease(bool) override { value = Vec2(0); }
  void Draw(Painter& painter, const Area& area) const override;
  void DrawOver(Painter& painter, const Area& area) const override;

  /// How far from the centre a pointer gives the full value, in canvas units.
  static float Reach(const Area& area) { return area.size.x * 0.35f; }

  Vec2 value{0};  ///< x to the right, y forward, at most 1 long; zero when released.
  /// The key of a button that runs forward by itself. While it holds that button, the forward keys let the stick rest.
  InputKey runKey = InputKey::None;
};

}  // namespace zd
