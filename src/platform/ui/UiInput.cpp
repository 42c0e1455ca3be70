// How pointers, keys and the captured mouse reach the controls.

#include "platform/scene/Client.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragField.h"
#include "platform/ui/FreesPointer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Ui.h"

namespace zd {
namespace {

/// A press on a row that moves this many units up or down scrolls the list instead.
constexpr float kScrollThreshold = 12;
// A wheel delta of 1 scrolls a list by -60 units, and -1 by 60.
constexpr float kUnitsPerNotch = 60;

}  // namespace

// Per frame, the old drags and lapsed holds go first, then the events are dispatched in order, and
// steering comes last because it reads the holds and the text wish they leave.
void Ui::Run(Phase phase) {
  if (phase == Phase::SceneLoaded) pointerFreed_ = false;
  if (phase != Phase::Input) return;
  overlay.items.clear();
  focused_ = Focused();
  client_.scene.ForEach<DragField>([](DragField& field) { field.delta = Vec2(0); });
  const auto hasLapsed = [](const Hold& hold) { return !hold.control || !hold.control->IsHeld(); };
  // A control may have been destroyed or let go since the last frame. Dropping such holds here,
  // and again after each event, is what lets the handlers use hold->control without a check.
  std::erase_if(holds_, hasLapsed);
  for (const InputEvent& event : input_.Events()) {
    Dispatch(event);
    std::erase_if(holds_, hasLapsed);
  }
  input_.wantsText = Focused() != nullptr;
  SteerFromDesktop();
}

void Ui::Dispatch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::TouchDown: return PointerDown(event.finger, event.position);
    case Kind::TouchMove: return PointerMove(event.finger, event.position);
    case Kind::TouchUp: return PointerUp(event.finger, event.position);
    case Kind::MouseMove: return PointerMove(kMouse, event.position);
    case Kind::KeyDown: return KeyDown(event);
    case Kind::KeyUp:
      // A bound button has already clicked on the way down, so its release is not a click.
      // MouseLeft can end both a key hold and a pointer hold, hence the second call.
      if (const auto hold = Drop(kMouse, event.key)) hold->control->LetGo(false);
      if (event.key == InputKey::MouseLeft) PointerUp(kMouse, event.position);
      return;
    case Kind::KeyRepeat:
      if (Focused() && event.key == InputKey::Backspace) Focused()->EraseLast();
      return;
    case Kind::Text:
      if (Focused()) Focused()->Insert(event.text);
      return;
    case Kind::Wheel:
      if (const Object* under = ObjectAt(event.position)) {
        if (auto* list = under->FindInParents<ScrollList>()) list->ScrollBy(-event.delta.y * kUnitsPerNotch);
      }
      return;
  }
}

void Ui::PointerDown(int pointer, Vec2 point) {
  // A second press without a release in between would otherwise leave two holds for one pointer.
  if (const auto stale = Drop(pointer, InputKey::None)) stale->control->LetGo(false);
  Control* control = ControlAt(point);
  // Pressing anything but an input field, or nothing at all, takes the focus away.
  focused_ = dynamic_cast<InputField*>(control);
  if (pointer == kMouse && dynamic_cast<DragField*>(control)) pointerFreed_ = false;
  if (control) Take({control, pointer, InputKey::None, point, point});
}

void Ui::PointerMove(int pointer, Vec2 point) {
  // Drop hands out a copy and removes the entry, so the hold has to be pushed back below or the
  // drag would end here.
  auto hold = Drop(pointer, InputKey::None);
  if (!hold) return;
  const Vec2 previous = std::exchange(hold->last, point);
  const Area area = AreaOf(hold->control->Self());
  auto* list = hold->control->Self().FindInParents<ScrollList>();
  // The threshold is in units and the points in pixels: at 2 pixels per unit, a press at y = 100
  // becomes a scroll beyond 124. The row is let go without a click and the list takes over the
  // same hold.
  if (list && !list->IsHeld() && std::abs(point.y - hold->start.y) > kScrollThreshold * area.PixelsPerUnit()) {
    hold->control->LetGo(false);
    hold->control = list;
    list->held_ = true;
  }
  holds_.push_back(*hold);
  hold->control->OnDrag(area.ToLocal(point), area.ToLocal(previous), area);
}

void Ui::PointerUp(int pointer, Vec2 point) {
  // It counts as a click if the pointer comes up over the control it holds.
  if (const auto hold = Drop(pointer, InputKey::None)) hold->control->LetGo(hold->control == ControlAt(point));
}

void Ui::KeyDown(const InputEvent& event) {
  // Keys from MouseLeft on are mouse buttons. With a free cursor they act as a pointer, and those
  // other than the left do nothing; with a captured one they fall through and work like bound
  // keys.
  if (event.key >= InputKey::MouseLeft && !input_.IsCursorCaptured()) {
    if (event.key == InputKey::MouseLeft) PointerDown(kMouse, event.position);
  } else if (InputField* field = Focused()) {
    Edit(*field, event.key);
  } else if (event.key == kFreePointerKey) {
    // Works as a toggle: mouseSteers is true while the mouse is captured for looking, so the first
    // press frees it, and the next finds it false and allows capture again.
    pointerFreed_ = input_.mouseSteers;
  } else {
    PressBoundControl(event.key);
  }
}

void Ui::Edit(InputField& field, InputKey key) {
  if (key == InputKey::Backspace) field.EraseLast();
  if (key == InputKey::Return && field.onSubmit) field.onSubmit();
  if (key == InputKey::Escape) focused_ = nullptr;
}

void Ui::PressBoundControl(InputKey key) {
  Control* top = nullptr;
  VisitWidgets(client_.scene, [&](Widget& widget, const Area&) {
    auto* control = dynamic_cast<Control*>(&widget);
    if (control && control->key == key && Answers(*control)) top = control;
  });
  // With several controls on one key the topmost that answers wins. If it is already held, the
  // press is dropped rather than passed to one below.
  if (!top || top->IsHeld()) return;
  const Vec2 center = ScreenRect(top->Self()).Center();
  Take({top, kMouse, key, center, center});
  if (auto* button = dynamic_cast<Button*>(top); button && button->onClick) button->Click();
}

void Ui::Take(Hold hold) {
  // A control has one holder at a time; a second finger on it leaves no hold, so lifting that
  // finger does not release it.
  if (std::exchange(hold.control->held_, true)) return;
  holds_.push_back(hold);
  const Area area = AreaOf(hold.control->Self());
  hold.control->OnPress(area.ToLocal(hold.start), area);
}

std::optional<Ui::Hold> Ui::Drop(int pointer, InputKey key) {
  // Both must match, since key holds also carry kMouse: moving or releasing the mouse looks for
  // key None and passes them by.
  const auto found = std::ranges::find_if(holds_, [&](const Hold& h) { return h.pointer == pointer && h.key == key; });
  if (found == holds_.end()) return std::nullopt;
  const Hold hold = *found;
  holds_.erase(found);
  return hold;
}

// A bound key reaches a control just where a pointer at its centre would, so a panel that covers
// it blocks the key too.
bool Ui::Answers(const Control& control) const { return ControlAt(ScreenRect(control.Self()).Center()) == &control; }

void Ui::SteerFromDesktop() {
  const Scene& scene = client_.scene;
  const Vec2 axes = input_.wantsText ? Vec2(0) : input_.MoveAxes();
  scene.ForEach<Joystick>([&](Joystick& stick) {
    if (stick.IsHeld()) return;
    const bool runs =
        axes.y > 0 && stick.runKey != InputKey::None && std::ranges::count(holds_, stick.runKey, &Hold::key) > 0;
    // Zero is tested before normalize, which would divide by its length. Axes of (1, 1) give about
    // (0.71, 0.71); forward with the run key holding a control gives (0, 0).
    stick.value = axes != Vec2(0) && !runs && stick.IsRunning() && Answers(stick) ? glm::normalize(axes) : Vec2(0);
  });

  bool mayCapture = input_.IsDesktop() && !pointerFreed_ && !input_.wantsText;
  if (mayCapture) scene.ForEach<FreesPointer>([&](const FreesPointer& panel) { mayCapture &= !panel.IsRunning(); });
  const bool wasSteering = std::exchange(input_.mouseSteers, false);
  scene.ForEach<DragField>([&](DragField& field) {
    if (!mayCapture || !field.IsRunning() || !field.interactable) return;
    input_.mouseSteers = true;
    // The first steering frame passes on no movement, so what the mouse did before the capture
    // does not swing the view.
    if (wasSteering) field.delta = input_.MouseDelta() * field.mouseGain;
  });
}

}  // namespace zd
