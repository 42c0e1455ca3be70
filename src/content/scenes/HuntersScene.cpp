/*
 * Assembles the night-time match: sky and lights first, then the yards, then the objects that both
 * modes share, and last the panels and banners. BuildMatchScene returns the manager, and the lines
 * after it give that manager the lights and the replay cover, so they can't move ahead of it.
 */
#include "content/scenes/HuntersScene.h"

#include "content/avatar/AvatarTemplate.h"
#include "content/hunters/HuntersScreens.h"
#include "content/hunters/Yards.h"
#include "content/scenes/MatchScene.h"
#include "content/screens/Backdrops.h"
#include "content/screens/Kit.h"
#include "match/ManagGame.h"
#include "match/hunters/ForExitorPlayAgain.h"
#include "match/scenery/LightManager.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr Sky kMidnight{.zenith = Rgb(0x03040e),
                        .horizon = Rgb(0x0d1226),
                        .sunDisc = Rgb(0xdfe6ff),
                        .clouds = kClear,
                        .stars = 1,
                        .ambientAbove = {0.075f, 0.085f, 0.14f},
                        .ambientBelow = {0.05f, 0.05f, 0.08f}};

/// It lies under an advert, which may come before the room is left.
Object& AddPlayAgainCover(Scene& scene) {
  constexpr int kAboveTheResults = 12;
  // Being a Panel, the veil stops pointers, so the results under it can't be pressed while the
  // cover shows.
  Object& veil = kit::Panel(kit::Layer(scene, "PlayAgainCover", kAboveTheResults), "Veil", Stretch(), {theme::kNight});
  kit::Spinner(veil, Centered(Vec2(72)));
  return veil.SetActive(false);
}

}  // namespace

void BuildHuntersScene(Scene& scene) {
  scene.GetClient().Get<Environment>().sky = kMidnight;
  Object& switchboard = scene.Create("Directional Light");
  Object& lights = switchboard.AddChild("Lightss");
  switchboard.Add<LightManager>().Lightss = lights;
  lights.AddChild("Moon", Vec3(0), Euler(52, 35, 0)).Add<Light>(Light::Kind::Directional, Rgb(0xb4c6ff), 0.6f);
  BuildYards(scene, lights);

  const MatchScene match = BuildMatchScene(scene, HunterTemplate().name, true);
  // Behind the pre-match panel lies the first map.
  match.camera.SetPosition({-24, 24, -44}).LookAt({14, 0, 20});
  AddPreMatchPanel(scene);
  AddRoundBanners(scene);
  auto& exit = scene.Create("ForExitOrPlayAgain").Add<ForExitorPlayAgain>();
  // Both components refer to the same cover. VideoAdOb goes from the manager to this one, which
  // works because BuildMatchScene has already set it.
  exit.LoadingPlatAgainOb = match.manager.LoadingPlatAgainOb = AddPlayAgainCover(scene);
  exit.VideoAdOb = match.manager.VideoAdOb;
  // The light is looked up by name, so this must match the name it was created with above.
  match.manager.DiretcLight1 = lights.FindChild("Moon");
}

}  // namespace zd
