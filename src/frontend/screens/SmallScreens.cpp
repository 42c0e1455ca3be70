/*
 * Holds small behaviours that start from a scene event, a key or a button and mostly switch
 * objects on and off. QuitGame and TutMan keep what is shown in step with one flag or one chosen
 * index.
 */
#include "frontend/screens/SmallScreens.h"

#include "common/Scenes.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"
#include "player/ChoiceMark.h"
#include "world/Showing.h"

namespace zd {

void Loadmainscane::Start() { GetClient().LoadScene(scenes::kLobby); }

void AppFPS::Awake() {
  Device& device = GetClient().Get<Device>();
  device.targetFrameRate = 50;
  device.screenNeverSleeps = true;
}

void QuitGame::Update() {
  // The flag is tested first, so the key cannot ask again while the panel is up.
  if (!IsShowPanal && GetClient().Get<Input>().WasPressed(kBackKey)) ShowPanalExit();
}

void QuitGame::ShowPanalExit() {
  PanalExit->SetActive(true);
  IsShowPanal = true;
}

void QuitGame::HidePanalExit() {
  PanalExit->SetActive(false);
  IsShowPanal = false;
}

void QuitGame::ExitNowwww() {
  HidePanalExit();
  GetClient().Get<Device>().Quit();
}

void Soon::Soonn() {
  TextSoon->SetActive(true);
  timers.After(2, "HideSoon", [this] { TextSoon->SetActive(false); });
}

void TutMan::ExitTutrial() {
  Show(false);
  // Puts the first tab back, so the next opening begins there.
  GameModeButton();
}

void TutMan::Show(bool shown) {
  SetAllActive({{homeCanvas, homeCharacter}}, !shown);
  SetActive(tutorialCanvas, shown);
}

void TutMan::Select(std::size_t chosen) {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    MarkChoice(*tabs[i].label, i == chosen);
    tabs[i].tool->SetActive(i == chosen);
  }
}

}  // namespace zd
