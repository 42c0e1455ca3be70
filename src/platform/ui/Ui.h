#pragma once

#include <functional>
#include <optional>

#include "platform/geometry/DrawList.h"
#include "platform/input/Input.h"
#include "platform/ui/Control.h"
#include "platform/ui/DebugOverlay.h"

namespace zd {

class Font;
class InputField;

/// One client's interface: passes its input to the controls, and draws the canvases when asked to.
class Ui final : public System {
 public:
  /// Lets go of the captured mouse, and takes it again.
  static constexpr InputKey kFreePointerKey = InputKey::Tab;

  explicit Ui(Client& client);
  ~Ui() override;

  /// Valid until the next call.
  const DrawList& Draw();

  /// The topmost object that stops a pointer at this pixel.
  Object* ObjectAt(Vec2 point) const;
  /// The control that a pointer put down there would hold.
  Control* ControlAt(Vec2 point) const;
  /// What the shown labels and input fields on the screen read, without tags, from the bottom layer up.
  std::vector<std::string> VisibleTexts() const;

  void Focus(InputField* field);
  InputField* Focused() const;
  /// The control under the free mouse, as of the last picture.
  const Control* Hovered() const { return hovered_.Get(); }

  void Run(Phase phase) override;

  DebugOverlay overlay;
  std::function<void()> onAnyClick;

 private:
  static constexpr int kMouse = -1;

  /// A control held by a pointer or, if it has one, by `key`.
  struct Hold {
    Handle<Control> control;
    int pointer = kMouse;
    InputKey key = InputKey::None;
    Vec2 start{0}, last{0};
  };

  void Dispatch(const InputEvent& event);
  void PointerDown(int pointer, Vec2 point);
  void PointerMove(int pointer, Vec2 point);
  void PointerUp(int pointer, Vec2 point);
  void KeyDown(const InputEvent& event);
  void Edit(InputField& field, InputKey key);
  void PressBoundControl(InputKey key);
  void Take(Hold hold);
  std::optional<Hold> Drop(int pointer, InputKey key);
  bool Answers(const Control& control) const;
  void SteerFromDesktop();

  Client& client_;
  Input& input_;
  std::vector<Hold> holds_;
  Handle<InputField> focused_;
  Handle<Control> hovered_;
  bool pointerFreed_ = false;
  // Made at the first picture.
  std::unique_ptr<Font> font_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace zd
