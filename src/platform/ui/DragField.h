#pragma once

#include "platform/ui/Control.h"

namespace zd {

/// An unseen surface that reports how it is dragged. On a desktop, showing one captures the mouse, which then works it.
class DragField final : public Control {
 public:
  void OnDrag(Vec2 point, Vec2 previous, const Area& area) override {
    delta += area.axes * (point - previous) * Vec2(1, -1);
  }

  Vec2 delta{0};           ///< Screen pixels since the previous frame, x to the right and y up.
  float mouseGain = 0.5f;  ///< A mouse travels further than a thumb.
};

}  // namespace zd
