/*
 * Fills the airstrip with a waiting crowd. A spawner laid over the strip is given
 * `BuildBystander`, which makes a bystander out of two idle figures, while a few wanderers are
 * placed directly under the crowd object. Outfits and pauses are drawn from the client's random
 * generator.
 */
#include "content/island/Crowd.h"

#include "content/figure/Character.h"
#include "content/island/IslandLayout.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Client.h"
#include "world/bystanders/Bystanders.h"
#include "world/bystanders/SwPlayer.h"

namespace zd {
namespace {

constexpr int kWanderers = 2;

Object& AddFigure(Object& parent) {
  Object& figure = parent.AddChild("Figure");
  DressFigure(figure, parent.GetScene().GetClient().random.Int(0, kOutfitCount - 1));
  return figure;
}

Object& AddIdler(Object& parent) {
  Object& figure = AddFigure(parent).SetActive(false);
  auto& idler = figure.Add<Animationbeforestart>();
  const float pause = idler.GetClient().random.Float(4, 9);
  // Half a pause first, then whole pauses. Each idler draws its own length, so they fall out of
  // step.
  idler.timers.Every(pause / 2, pause, "StartAnim", [&idler] { idler.StartAnim(); });
  return figure;
}

void BuildBystander(Object& root) {
  auto& choice = root.Add<RandomPlInStart>();
  // Both figures start inactive, and the choice between them is left to this component.
  choice.One = AddIdler(root);
  choice.two = AddIdler(root);
}

}  // namespace

void AddCrowd(Scene& scene) {
  const Rect& strip = IslandLayout::kAirstrip;
  const Vec3 middle{strip.Center().x, IslandLayout::kAirstripHeight, strip.Center().y};

  // The area stops 20 short of the strip's edge on each side.
  Object& area =
      scene.Create("SwPlayer", middle + kUp * 30.0f).SetLocalScale({strip.Size().x - 40, 1, strip.Size().y - 40});
  auto& spawner = area.Add<SwPlayer>();
  spawner.poingCheker = area.AddChild("poingCheker", Vec3(0), Euler(90, 0, 0));
  spawner.playerObject = {"Bystander", BuildBystander};

  // The match removes the whole crowd by this name.
  Object& crowd = scene.Create("CharFakeFake", middle);
  spawner.WherePickplayer = crowd;
  for (int i = 0; i < kWanderers; ++i) {
    Object& figure = AddFigure(crowd).SetLocalPosition(kRight * (i * 60.0f - 30));
    figure.Add<NavAgent>().angularSpeed = 60;
    // Read after the move, so each wanderer gets its own centre, 30 to either side of the middle.
    figure.Add<AnimationbeforestartAI>().center = figure.Position();
  }
}

}  // namespace zd
