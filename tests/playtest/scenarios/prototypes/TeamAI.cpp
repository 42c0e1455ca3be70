#include "prototypes/TeamAI.h"

#include "combat/effects/EfBlood.h"
#include "common/Calls.h"
#include "match/TeamNumber.h"
#include "platform/navigation/NavBake.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/CharacterController.h"
#include "playtest/scenarios/prototypes/Workshop.h"
#include "prototypes/Movers.h"

namespace zd {
namespace {

std::vector<Handle<Object>> AddOutfits(Object& root) {
  std::vector<Handle<Object>> outfits(30);
  for (auto& outfit : outfits) outfit = root.AddChild("Outfit").SetActive(false);
  return outfits;
}

NavAgent& MakeWalker(Object& root) {
  Workshop::Animate(root);
  auto& agent = root.Add<NavAgent>();
  agent.speed = 12;
  return agent;
}

void BuildSlasher(Object& root) {
  auto& view = root.Add<NetworkView>();
  root.Add<CharacterController>();
  root.Add<FxDamage2>();
  root.Add<TeamNumber>();
  root.Add<AIManagerMap2Slashers>().selectorArr = AddOutfits(root);
  root.Add<PlayerManagerAI>().selectorArr = AddOutfits(root);
  auto& ai = root.Add<NavPathForMap2Slashers>();
  ai.agentt = MakeWalker(root);
  ai.ME = root;
  ai.weapon = root.AddChild("Shotgun");
  ai.PointFireShoot = root.AddChild("Muzzle", {0, 2, 0});
  view.On(calls::TakeDamagee, ai, [&ai](float amount, float) { ai.Health -= amount; });
}

}  // namespace

void PlayTeamAI(const Playtest& playtest) {
  Rig rig(std::make_shared<Catalog>(Catalog{.templates = {{"Slasher", BuildSlasher}}}), playtest.rigOptions);
  Workshop shop(rig);
  Scene& scene = shop.scene;
  scene.Create("Ground").Add<NavSurface>(NavMesh::Load(BakeNavMesh(CollectNavGeometry(shop.client), {.cellSize = 2})));
  Network& network = shop.client.Get<Network>();
  network.SetNickname("Tester");
  network.Connect("1");
  rig.Await(
      "a connection", [&] { return network.IsReady(); }, 10);
  scene.Create("Matchmaker").Add<SearchOrCreateSlasher>();
  rig.Await(
      "a room of this mode", [&] { return network.InRoom() && network.Room()->name.ends_with("- Slasher Mode"); }, 10);

  // Enough of them that a draw which leaves one team empty is out of the question.
  for (int i = 0; i < 24; ++i) network.InstantiateRoomObject("Slasher", {-214, 0, 20});
  auto& wanderer = scene.Create("Wanderer").Add<NavPathForMap2NotSlashers>();
  wanderer.agentt = MakeWalker(wanderer.Self());
  wanderer.weapon = wanderer.Self().AddChild("Shotgun");
  const Handle<Object> wandering = wanderer.aiplayernotslasher = wanderer.Self();

  Object& prey = Workshop::MakeBlock(scene.Create("Prey", {30, 0, 30}).SetTag("Player"), Vec3(1), kWhite);
  Object &chaser = MakeWalker(scene.Create("Chaser", {30, 0, 22})).Self(),
         &follower = MakeWalker(scene.Create("Follower")).Self();
  chaser.Add<EnimyAI>();
  follower.Add<SimpleAgent>().targett = prey;

  for (const char* team : {"Team1", "Team2"}) {
    const auto isHurt = [](const Object* member) { return member->Get<NavPathForMap2Slashers>().Health < 1; };
    rig.Await(
        fmt::format("a hit on {}", team), [&] { return std::ranges::any_of(scene.Tagged(team), isHurt); }, 200);
  }
  rig.Await(
      "the wanderer's end", [&] { return !wandering; }, 90);
  for (const Object* walker : {&chaser, &follower})
    rig.Require(glm::distance(walker->Position(), prey.Position()) < 4, walker->Name() + " to arrive");
  playtest.Stage(rig, "team AI");
}

}  // namespace zd
