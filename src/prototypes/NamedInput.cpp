/*
 * Maps axis and button names to the platform's input by exact, case-sensitive comparison. Buttons
 * pass through KeyOf(), so holding and releasing agree on the key; axes are read directly.
 */
#include "prototypes/NamedInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Client.h"

namespace zd::named_input {
namespace {

constexpr float kMouseGain = 0.1f;

// "Fire1" and "Grab" share the left mouse button, so one press answers to both names.
InputKey KeyOf(std::string_view button) {
  if (button == "Fire1" || button == "Grab") return InputKey::MouseLeft;
  if (button == "Throw") return InputKey::MouseRight;
  return button == "Use" ? InputKey::E : InputKey::None;
}

}  // namespace

float Axis(Client& client, std::string_view name) {
  const Input& input = client.Get<Input>();
  if (name == "Horizontal") return input.MoveAxes().x;
  if (name == "Vertical") return input.MoveAxes().y;
  if (name == "Mouse X") return input.MouseDelta().x * kMouseGain;
  return name == "Mouse Y" ? input.MouseDelta().y * kMouseGain : 0;
}

bool IsHeld(Client& client, std::string_view button) { return client.Get<Input>().IsHeld(KeyOf(button)); }

bool WasReleased(Client& client, std::string_view button) { return client.Get<Input>().WasReleased(KeyOf(button)); }

}  // namespace zd::named_input
