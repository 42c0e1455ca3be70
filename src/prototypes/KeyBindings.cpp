/*
 * Loads key bindings from the preferences, rebinds them, and toggles the menu with its cursor
 * state. One table ties each saved name to a KeySelector member, and loading, labelling and
 * rebinding all go through it. SetBuildInt() notes which entry awaits a key, and Update() gives it
 * the next key pressed.
 */
#include "prototypes/KeyBindings.h"

#include "platform/input/Input.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

struct Binding {
  const char* storedAs;
  InputKey KeySelector::*key;
  const char* loadedLine;
};
// SetBuildInt() and keysText share these indexes: 0 stairs, 1 floor, 2 wall. RotateKey lies beyond
// kRebindable, so it is loaded but cannot be rebound.
constexpr Binding kBindings[] = {{"StairsKey", &KeySelector::StairsKey, " StairsKey loaded  "},
                                 {"FloorKey", &KeySelector::FloorKey, " FloorKey loaded  "},
                                 {"WallKey", &KeySelector::WallKey, " WallKey loaded  "},
                                 {"RotateKey", &KeySelector::RotateKey, "  RotateKey loaded  "}};
constexpr int kRebindable = 3;

}  // namespace

void KeySelector::Awake() {
  for (const Binding& binding : kBindings) {
    const InputKey stored = KeyFromName(GetClient().prefs.Get(Key<std::string>{binding.storedAs}));
    if (stored == InputKey::None) continue;
    this->*binding.key = stored;
    GetClient().log.Info("{}{}", binding.loadedLine, KeyName(stored));
  }
  for (int i = 0; i < kRebindable; ++i) keysText[i]->text = KeyName(this->*kBindings[i].key);
}

void KeySelector::SetBuildInt(int which) {
  awaited_ = which;
  GetClient().clock.timeScale = 0;
  Self().SetActive(true);
  keysText[kRebindable]->Self().SetActive(true);
}

void KeySelector::Update() {
  if (!awaited_ || *awaited_ < 0 || *awaited_ >= kRebindable) return;
  for (const InputEvent& event : GetClient().Get<Input>().Events()) {
    if (event.kind != InputEvent::Kind::KeyDown || event.key >= InputKey::MouseLeft) continue;
    // Emptying awaited_ lets one press settle one request; later presses are ignored until the
    // next SetBuildInt().
    const int which = *std::exchange(awaited_, std::nullopt);
    this->*kBindings[which].key = event.key;
    keysText[which]->text = KeyName(event.key);
    GetClient().prefs.Set(Key<std::string>{kBindings[which].storedAs}, keysText[which]->text);
    Self().SetActive(false);
    return;
  }
}

void uicontroller::LockCursor() {
  Input& input = GetClient().Get<Input>();
  input.cursorLocked = true;
  input.cursorConfined = false;
}

void uicontroller::SetTimeScale(int value) { GetClient().clock.timeScale = value; }

void uicontroller::Update() {
  Input& input = GetClient().Get<Input>();
  if (!input.WasPressed(InputKey::P) && !input.WasPressed(InputKey::Escape)) return;
  (change ? ExitMenuButtton : MenuButtton)->Click();
  // The flip comes after the click, which needs the old state, and before the cursor lines, which
  // need the new one.
  change = !change;
  input.cursorLocked = !change;
  input.cursorConfined = change;
}

}  // namespace zd
