#pragma once

#include "platform/input/InputKey.h"
#include "platform/ui/Widget.h"

namespace zd {

/// A widget that one pointer at a time can hold. It is let go when it is hidden.
class Control : public Widget {
 public:
  Control() { blocksPointer = true; }

  // Points are in the canvas units of `area`, from its top left corner.
  virtual void OnPress(Vec2 /*point*/, const Area&) {}
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*previous*/, const Area&) {}
  /// `inside` is false if the pointer had left the control or the hold was broken off.
  virtual void OnRelease(bool /*inside*/) {}

  bool IsHeld() const { return held_; }
  void OnDisable() override { LetGo(false); }
  /// Draws the key's cap.
  void DrawOver(Painter& painter, const Area& area) const override;

  bool interactable = true;
  /// Presses the control while it is shown and its centre is not covered; of several, the topmost. A mouse button
  /// works only while the mouse is captured.
  InputKey key = InputKey::None;

 private:
  friend class Ui;

  void LetGo(bool inside);

  bool held_ = false;
};

}  // namespace zd
