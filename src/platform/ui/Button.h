#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace zd {

/// A control that is clicked or held. It shades its object and children to show its state.
class Button : public Control {
 public:
  using Action = std::function<void()>;

  explicit Button(Action click = nullptr) : onClick(std::move(click)) {}

  /// Raises a click as a tap would.
  void Click();

  void OnPress(Vec2, const Area&) override;
  void OnRelease(bool inside) override;
  void Adjust(Area& area) const override;

  Action onClick;  ///< When a pointer is lifted on the button, or as soon as its key goes down.
  Action onDown, onUp;
  bool Pressed = false;  ///< From pointer down to pointer up, unless the game clears it sooner.
};

}  // namespace zd
