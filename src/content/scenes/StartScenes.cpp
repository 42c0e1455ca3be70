/*
 * Builds the screens that the player sees while waiting. The start scene has a canvas of its own
 * with progress, tips and an error prompt, and hands these parts to StartLoading. The other two
 * scenes put the shared waiting screen beside one component.
 */
#include "content/scenes/StartScenes.h"

#include "content/screens/Backdrops.h"
#include "content/screens/Prompts.h"
#include "content/screens/Translations.h"
#include "frontend/screens/SmallScreens.h"
#include "frontend/startup/StartLoading.h"
#include "lobby/Launcher.h"

namespace zd {
namespace {

constexpr int kAboveTheHud = 100;

}  // namespace

Object& AddWaitingScreen(Scene& scene, int backdrop) {
  Object& canvas = kit::Layer(scene, "WaitingScreen", kAboveTheHud);
  // Backdrop makes its picture stop pointers. That is undone here, so that the picture doesn't
  // take the clicks meant for what lies under this high layer.
  kit::Backdrop(canvas, backdrop).Get<Image>().blocksPointer = false;
  kit::Logo(canvas, anchor::kCenter, {0, 130}, 110);
  kit::LoadingSign(canvas);
  // This follows LoadingSign so that the sign's caption is already under the canvas.
  Localize(canvas);
  return canvas;
}

void BuildStartScene(Scene& scene) {
  Object& controller = scene.Create("StartLoading");
  controller.Add<AppFPS>();
  auto& loading = controller.Add<StartLoading>();

  Object& canvas = kit::Layer(scene, "Canvas");
  kit::Backdrop(canvas, kit::kDayBackdrop);
  loading.PicBack1 = kit::Logo(canvas, anchor::kCenter, {0, 130}, 110);
  // This smaller logo and the tips start hidden, while the large logo in the middle shows from the
  // start.
  loading.IconGame = kit::Logo(canvas, anchor::kTop, {0, -120}, 90).SetActive(false);
  const Shape card{theme::kNight.WithAlpha(0.7f), 16};
  loading.TutrialImagess =
      kit::Tips(canvas, "Tips", Centered({760, 302}, {0, -10}), kit::kGameModeTips, card).SetActive(false);
  loading.ProgressMBdownloader = kit::Text(canvas, "Status", BottomStrip(84, 40), "", theme::Outlined(26));
  loading.ProgressImage = kit::Bar(canvas, "Progress", At(anchor::kBottom, {0, 52}, {760, 24}), theme::kGold);
  // Prompt returns its dialog already hidden, so it needs no SetActive here. Return presses RETRY;
  // QUIT has no key.
  loading.ErrorConnecting =
      kit::Prompt(canvas, "ErrorConnecting", Icon::Globe, "NO CONNECTION", "The game data could not be downloaded.",
                  {{"QUIT", kit::Invoke(loading, &StartLoading::CloseApp)},
                   {"RETRY", kit::Invoke(loading, &StartLoading::ErorConnx), theme::kGreen, InputKey::Return}});
  Localize(canvas);
}

void BuildHomeScreenScene(Scene& scene) {
  AddWaitingScreen(scene, kit::kDayBackdrop);
  scene.Create("Loadmainscane").Add<Loadmainscane>();
}

void BuildBackToHuntersScene(Scene& scene) {
  AddWaitingScreen(scene, kit::kNightBackdrop);
  scene.Create("Launcher").Add<Launcher>();
}

}  // namespace zd
