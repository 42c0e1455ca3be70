/*
 * Lets two teams of computer players fight in a networked room while a second client watches, and
 * tries three simpler walkers beside them. The first client creates every slasher, so the second
 * holds only copies; BuildSlasher makes both kinds and records who sent each damage call.
 * PlayTeamAI first waits for the copies to be placed by team, then for a hit on each team. The
 * record must then show no call from the watcher.
 */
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

/// Who sent the damage calls that a client's copies took.
struct Senders {
  // Both clients' slashers append to this one list, by nickname, once for each damage call they
  // take.
  std::vector<std::string> names;
};

void BuildSlasher(Object& root, Senders& senders) {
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
  // Takes the damage off this slasher's health and notes the sender. The handler keeps references
  // to the script beside it and to the shared list, so neither may go away while calls can still
  // arrive.
  view.On(calls::TakeDamagee, ai, [&ai, &senders](float amount, float, const RoomPlayer& sender) {
    ai.Health -= amount;
    senders.names.push_back(sender.nickname);
  });
}

// Bakes the walkable ground from the geometry already in the client's scene, so the floor must
// exist by then. Each client needs its own, as agents walk in both.
void AddGround(Workshop& shop) {
  shop.scene.Create("Ground").Add<NavSurface>(
      NavMesh::Load(BakeNavMesh(CollectNavGeometry(shop.client), {.cellSize = 2})));
}

// The nickname is set before connecting, since it is what later tells one client's damage calls
// from the other's.
void Connect(Rig& rig, Network& network, const char* nickname) {
  network.SetNickname(nickname);
  network.Connect("1");
  rig.Await(
      "a connection", [&] { return network.IsReady(); }, 10);
}

}  // namespace

void PlayTeamAI(const Playtest& playtest) {
  // Declared before the rig and so destroyed after it, because the damage handlers of the slashers
  // inside the rig refer to it.
  Senders senders;
  const Template slasher{"Slasher", [&senders](Object& root) { BuildSlasher(root, senders); }};
  Rig rig(std::make_shared<Catalog>(Catalog{.templates = {slasher}}), playtest.rigOptions);
  Workshop shop(rig), watcher(rig);
  Scene& scene = shop.scene;
  for (Workshop* each : {&shop, &watcher}) AddGround(*each);
  Network& network = shop.client.Get<Network>();
  Connect(rig, network, "Tester");
  scene.Create("Matchmaker").Add<SearchOrCreateSlasher>();
  // The first client must be in its room before the second starts to search, so that there is a
  // room to find.
  rig.Await(
      "a room of this mode", [&] { return network.InRoom() && network.Room()->name.ends_with("- Slasher Mode"); }, 10);
  Network& watching = watcher.client.Get<Network>();
  Connect(rig, watching, "Watcher");
  watcher.scene.Create("Matchmaker").Add<SearchOrCreateSlasher>();
  rig.Await(
      "a second player in the room", [&] { return watching.InRoom(); }, 10);

  // Enough of them that a draw which leaves one team empty is out of the question.
  constexpr int kSlashers = 24;
  // All are created at one point, z = 20, the middle of the yard. Being far from it is then the
  // sign that a slasher has been placed.
  for (int i = 0; i < kSlashers; ++i) network.InstantiateRoomObject("Slasher", {-214, 0, 20});
  // Each client places its copies at their team's end of the yard: team 1 to the south, team 2 to the north.
  const auto copiesPlaced = [&] {
    int placed = 0;
    watcher.scene.ForEach<NavPathForMap2Slashers>([&](const NavPathForMap2Slashers& copy) {
      const float z = copy.Self().Position().z;
      // A copy between z = -30 and z = 70 counts as not yet placed and is left for a later look.
      // One at z = -100 is 120 units off, so it counts and must belong to Team1.
      if (std::abs(z - 20) < 50) return;
      ++placed;
      rig.Require((z < 0) == (copy.Tag == "Team1"), "every copy to be placed with its original's team");
    });
    return placed;
  };
  rig.Await(
      "every copy placed", [&] { return copiesPlaced() == kSlashers; }, 10);
  auto& wanderer = scene.Create("Wanderer").Add<NavPathForMap2NotSlashers>();
  wanderer.agentt = MakeWalker(wanderer.Self());
  wanderer.weapon = wanderer.Self().AddChild("Shotgun");
  // The wanderer is to be destroyed during the run, and then the reference to it is dead. Only
  // this handle may be asked whether it is gone.
  const Handle<Object> wandering = wanderer.aiplayernotslasher = wanderer.Self();

  Object& prey = Workshop::MakeBlock(scene.Create("Prey", {30, 0, 30}).SetTag("Player"), Vec3(1), kWhite);
  Object &chaser = MakeWalker(scene.Create("Chaser", {30, 0, 22})).Self(),
         &follower = MakeWalker(scene.Create("Follower")).Self();
  // The chaser is given no target and has to find the prey itself, while the follower is told
  // where to go.
  chaser.Add<EnimyAI>();
  follower.Add<SimpleAgent>().targett = prey;

  for (const char* team : {"Team1", "Team2"}) {
    const auto isHurt = [](const Object* member) { return member->Get<NavPathForMap2Slashers>().Health < 1; };
    // Searches the first client's scene for any member below full health; one hit on each team is
    // enough.
    rig.Await(
        fmt::format("a hit on {}", team), [&] { return std::ranges::any_of(scene.Tagged(team), isHurt); }, 200);
  }
  // Copies run the same script as their originals. If they fired as well, one shot would do its
  // damage once for each client.
  rig.Require(std::ranges::count(senders.names, "Watcher") == 0, "only the copy of the AI's owner to shoot");
  rig.Await(
      "the wanderer's end", [&] { return !wandering; }, 90);
  for (const Object* walker : {&chaser, &follower})
    rig.Require(glm::distance(walker->Position(), prey.Position()) < 4, walker->Name() + " to arrive");
  playtest.Stage(rig, "team AI");
}

}  // namespace zd
