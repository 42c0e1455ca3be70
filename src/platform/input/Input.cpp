/*
 * Turns queued input into one frame's events and the held state that game code asks for. Run
 * refills the events in the Input phase, and Apply updates keys and mouse as each event passes.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace zd {

Vec2 Input::MoveAxes() const {
  const auto either = [this](InputKey a, InputKey b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
  return {either(InputKey::D, InputKey::Right) - either(InputKey::A, InputKey::Left),
          either(InputKey::W, InputKey::Up) - either(InputKey::S, InputKey::Down)};
}

void Input::Run(Phase phase) {
  if (phase != Phase::Input) return;
  events_.clear();
  mouseDelta_ = Vec2(0);
  auto next = queue_.begin();
  // Stops at the release of a press from this same frame and leaves the rest queued in order. W
  // down, W up, D down gives W down now and the other two next frame.
  for (; next != queue_.end() && !EndsPressOfThisFrame(*next); ++next) Apply(std::move(*next));
  queue_.erase(queue_.begin(), next);
}

bool Input::Happened(Kind kind, InputKey key) const {
  return std::ranges::any_of(events_, [&](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

bool Input::EndsPressOfThisFrame(const InputEvent& event) const {
  if (event.kind == Kind::KeyUp) return Happened(Kind::KeyDown, event.key);
  return event.kind == Kind::TouchUp && std::ranges::any_of(events_, [&](const InputEvent& earlier) {
           return earlier.kind == Kind::TouchDown && earlier.finger == event.finger;
         });
}

void Input::Apply(InputEvent event) {
  switch (event.kind) {
    case Kind::TouchDown: desktop_ = false; break;
    case Kind::MouseMove:
      mouse_ = event.position;
      // The delta comes with y down, while MouseDelta promises y up.
      mouseDelta_ += event.delta * Vec2(1, -1);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      const bool down = event.kind == Kind::KeyDown;
      // A release without a press is dropped.
      if (event.key == InputKey::None || (!down && !Holds(event.key))) return;
      // As a repeat it no longer counts as pressed, nor does it delay the release.
      if (down && Holds(event.key)) event.kind = Kind::KeyRepeat;
      held_[static_cast<size_t>(event.key)] = down;
      desktop_ = true;
      [[fallthrough]];
    }
    case Kind::Wheel: event.position = mouse_; break;
    default: break;
  }
  events_.push_back(std::move(event));
}

}  // namespace zd
