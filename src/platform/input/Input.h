#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/input/InputKey.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/System.h"

namespace zd {

class Component;

/// Something that a finger, the mouse or the keyboard did. Positions are pixels from the screen's top left corner.
struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, MouseMove, Wheel, KeyDown, KeyRepeat, KeyUp, Text };

  Kind kind;
  int finger = 0;  ///< 0 or more.
  Vec2 position{0};
  Vec2 delta{0};  ///< How far the mouse moved, y down; or in y the wheel's notches, positive away from the user.
  InputKey key = InputKey::None;
  std::string text;
};

/// One client's fingers, mouse and keyboard. The window or a test feeds it; what is fed shows in the next frame.
/// A press always lasts at least one frame.
class Input final : public System {
 public:
  void TouchDown(int finger, Vec2 position) { queue_.push_back({Kind::TouchDown, finger, position}); }
  void TouchMove(int finger, Vec2 position) { queue_.push_back({Kind::TouchMove, finger, position}); }
  void TouchUp(int finger, Vec2 position) { queue_.push_back({Kind::TouchUp, finger, position}); }
  void MoveMouse(Vec2 position, Vec2 delta) { queue_.push_back({Kind::MouseMove, 0, position, delta}); }
  void TurnWheel(float notches) { queue_.push_back({.kind = Kind::Wheel, .delta = {0, notches}}); }
  /// Mouse buttons too. Pressing a key that is held counts as its auto-repeat.
  void Press(InputKey key) { queue_.push_back({.kind = Kind::KeyDown, .key = key}); }
  void Release(InputKey key) { queue_.push_back({.kind = Kind::KeyUp, .key = key}); }
  void Type(std::string text) { queue_.push_back({.kind = Kind::Text, .text = std::move(text)}); }

  /// This frame's events in order. Those of keys and the wheel carry the mouse's position.
  const std::vector<InputEvent>& Events() const { return events_; }
  // These tell of no key while a screen covers the game.
  bool IsHeld(InputKey key) const { return !coveredBy && Holds(key); }
  bool WasPressed(InputKey key) const { return !coveredBy && Happened(Kind::KeyDown, key); }
  bool WasReleased(InputKey key) const { return !coveredBy && Happened(Kind::KeyUp, key); }
  /// WASD or the arrows: x to the right and y forward, each -1, 0 or 1.
  Vec2 MoveAxes() const;
  Vec2 MousePosition() const { return mouse_; }
  /// Pixels in this frame, x to the right and y up.
  Vec2 MouseDelta() const { return mouseDelta_; }
  /// The player last used the keyboard or mouse rather than a finger.
  bool IsDesktop() const { return desktop_; }

  /// While true the window hides the cursor and keeps it in place.
  bool IsCursorCaptured() const { return cursorLocked || mouseSteers; }
  bool cursorLocked = false;    ///< For game code to set.
  bool cursorConfined = false;  ///< For game code to set: a free cursor cannot leave the window.
  bool mouseSteers = false;     ///< Set by the interface while the mouse works a drag field.
  bool wantsText = false;       ///< Set by the interface while an input field has the focus.
  /// Set by a screen of the platform's own that covers the game, as an advert's does, for as long as it exists: the
  /// game hears no key then. The interface still passes keys to the controls on top, which are that screen's.
  Handle<Component> coveredBy;

  void Run(Phase phase) override;

 private:
  using Kind = InputEvent::Kind;

  bool Holds(InputKey key) const { return held_[static_cast<size_t>(key)]; }
  bool Happened(Kind kind, InputKey key) const;
  bool EndsPressOfThisFrame(const InputEvent& event) const;
  void Apply(InputEvent event);

  std::vector<InputEvent> queue_, events_;
  std::bitset<static_cast<size_t>(InputKey::Count)> held_;
  Vec2 mouse_{-1};
  Vec2 mouseDelta_{0};
  bool desktop_ = true;
};

}  // namespace zd
