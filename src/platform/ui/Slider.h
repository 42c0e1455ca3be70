#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace zd {

/// A knob on a horizontal track; it draws itself.
class Slider final : public Control {
 public:
  void OnPress(Vec2 point, const Area& area) override { OnDrag(point, point, area); }
  void OnDrag(Vec2 point, Vec2, const Area& area) override;
  void Draw(Painter& painter, const Area& area) const override;

  float value = 0;  ///< 0 to 1.
  Color color;
  std::function<void(float)> onChange;
};

}  // namespace zd
