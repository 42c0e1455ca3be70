#include "combat/explosives/Explosives.h"
#include "content/island/IslandLayout.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "playtest/Scenario.h"
#include "world/breakable/BuiltProps.h"
#include "world/breakable/DamageTree.h"
#include "world/breakable/MasterWallScript.h"
#include "world/fixtures/DoorScript.h"
#include "world/fixtures/ZipLine.h"

namespace zd {
namespace {

/// The names of all that stands, and of the doors that are open.
std::set<std::string> WorldOf(const Client& client) {
  std::set<std::string> names;
  const auto noteStanding = [&](const auto& thing) {
    if (!thing.IsBroken()) names.insert(thing.Self().Name());
  };
  client.scene.ForEach<DamageTree>(noteStanding);
  client.scene.ForEach<MasterWallScript>(noteStanding);
  client.scene.ForEach<DamProp>(noteStanding);
  client.scene.ForEach<DamMasPropTw>(noteStanding);
  client.scene.ForEach<DoorScript>([&](const DoorScript& door) {
    if (door.IsOpen) names.insert(door.Self().Name());
  });
  return names;
}

/// One player works through the island's things, while the others stand by.
struct Demolition {
  void AwaitSameWorld(std::string_view stage) {
    playtest.Stage(rig, stage);
    const std::set<std::string> world = WorldOf(player.client);
    rig.Run(1);
    for (int second = 0; second < 8 && !AllAgreeOn(world); ++second) rig.Run(1);
    rig.Require(AllAgreeOn(world), fmt::format("the same world on every client after {}", stage));
  }

  bool AllAgreeOn(const std::set<std::string>& world) const {
    return std::ranges::all_of(rig.Clients(), [&](const Client* client) { return WorldOf(*client) == world; });
  }

  /// The tree nearest to the street.
  DamageTree& NextTree() const {
    DamageTree* nearest = nullptr;
    const auto away = [](const DamageTree& tree) { return glm::distance(tree.Self().Position(), OnStreet(0)); };
    scene.ForEach<DamageTree>([&](DamageTree& tree) {
      if (tree.IsTree && !tree.IsBroken() && (!nearest || away(tree) < away(*nearest))) nearest = &tree;
    });
    return *nearest;
  }

  void StandOff(Vec3 point, Vec3 offset) {
    player.Rest();
    player.Place(IslandLayout::Get().OnGround(OnMap(point + offset)) + kUp * 0.5f, point);
    rig.Run(1);
  }

  void ChopUntil(const std::function<bool()>& fallen, int blows) {
    const int wood = avatar.building.Wood();
    player.Hold("Axejoystick");
    rig.Await("it to fall", fallen, blows + 1);
    player.LetGo("Axejoystick");
    rig.Require(avatar.building.Wood() == wood + 3 * blows, fmt::format("three wood for each of {} blows", blows));
    rig.Run(0.3);
  }

  void Chop() {
    const DamageTree& tree = NextTree();
    StandOff(tree.Self().Position(), {0, 0, -4});
    ChopUntil([&] { return tree.IsBroken(); }, 5);
    AwaitSameWorld("felling");

    const IslandLayout::Door& door = IslandLayout::Get().doors.front();
    const Vec3 beside = (door.hinge * Spot{{-2, 0, 0}}).position;
    const bool isWarehouse = IslandLayout::Get().houses[door.house].kind == BuildingKind::Warehouse;
    const std::size_t standing = WorldOf(player.client).size();
    StandOff(beside, door.hinge.Rotation() * kForward * 3.0f);
    ChopUntil([&] { return WorldOf(player.client).size() < standing; }, isWarehouse ? 4 : 3);
    AwaitSameWorld("a broken wall");
  }

  void BuildAndClimb() {
    StandOff(OnStreet(0, -2), OnStreet(-15) - OnStreet(0));
    const Vec3 foot = player.Position();
    Press(rig, player, "BuildButton");
    Press(rig, player, "PropUpButton");
    Press(rig, player, "PropForwadrButton");
    rig.Require(scene.FindFirst<DamMasPropTw>() && !scene.FindFirst<DamProp>(), "one prop a second");
    rig.Run(0.6);
    AwaitSameWorld("a ramp");
    player.PushStick({0, 1});
    rig.Await(
        "the top of the ramp", [&] { return player.Position().y > foot.y + 7; }, 5);
    player.Rest();
    rig.Await(
        "his copy up there", [&] { return witness.CopyOf(player)->Self().Position().y > foot.y + 6; }, 4);

    StandOff(foot, OnStreet(-6) - OnStreet(0));
    Press(rig, player, "PropForwadrButton");
    Press(rig, player, "BuildButton");
    AwaitSameWorld("a wall");
  }

  /// Cooks a grenade so long that it bursts in the air between the thrower and his props.
  void ThrowGrenade() {
    StandOff(OnStreet(-10, -2), OnStreet(-38) - OnStreet(0));
    Press(rig, player, "ImageGrendle");
    player.Hold("Grendlejoystick");
    rig.Run(3.3);
    playtest.Stage(rig, "cooking");
    player.LetGo("Grendlejoystick");
    rig.Await(
        "the blast", [&] { return scene.FindFirst<DamProp>()->IsBroken(); }, 3);
    rig.Run(0.25);
    rig.Require(scene.FindFirst<DamMasPropTw>()->IsBroken() && avatar.inventory.GrendleCounter == 1,
                "one grenade for both props");
    AwaitSameWorld("a grenade");
  }

  void FireRocket() {
    const Vec3 aim = NextTree().Self().Position() + kUp * 2.0f;
    const std::string tree = NextTree().Self().Name();
    StandOff(aim, glm::normalize(Flat(OnStreet(0) - aim)) * 14.0f);
    Press(rig, player, "ImageRPG");
    TakeAim(rig, player, aim);
    Press(rig, player, "RPGjoystick");
    rig.Await(
        "the rocket's blast", [&] { return !WorldOf(player.client).contains(tree); }, 3);
    rig.Run(0.2);
    rig.Require(std::abs(avatar.Health - 0.7f) < 0.01f, "half the damage from one's own rocket");
    AwaitSameWorld("a rocket");
  }

  void OpenDoor() {
    const IslandLayout::Door& door = IslandLayout::Get().doors.back();
    StandOff(door.threshold, door.hinge.Rotation() * kForward * 3.0f);
    rig.Require(player.Sees("Open Door"), "the door's prompt");
    playtest.Stage(rig, "at a door");
    Press(rig, player, "DoorPrompt");
    rig.Require(WorldOf(player.client).contains(door.name), "the door to open");
    AwaitSameWorld("an open door");
  }

  void RideZipLine() {
    const ZipPointASc& point = *scene.FindFirst<ZipPointASc>();
    StandOff(point.Self().Position(), point.Self().Right() * 7.0f);
    player.WalkTo(point.Self().Position(), 2);
    rig.Await(
        "the ride", [&] { return avatar.stance.IsZipLineMode; }, 3);
    player.Rest();
    rig.Run(2);
    playtest.Stage(rig, "zip line");
    const Object& copy = witness.CopyOf(player)->Self();
    rig.Await(
        "his copy at the far end", [&] { return glm::length(Flat(copy.Position() - point.EndLine)) < 5; }, 40);
  }

  const Playtest& playtest;
  Rig& rig;
  ScriptedPlayer &player, &witness;
  PlayerSettingScriptNow& avatar = player.Avatar();
  Scene& scene = player.client.scene;
};

void PlayDemolition(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  rig.Require(playtest.clients >= 2, "the scenario needs two clients");
  const auto players = StartSkirmish(rig, playtest.clients);
  for (int i = 1; i < playtest.clients; ++i) players[i]->Place(OnStreet(60.0f + 3 * i));
  Give(*players[0], {"Grenade", "RPG", "RPGGrenade"});
  Demolition demolition{playtest, rig, *players[0], *players[1]};
  demolition.Chop();
  demolition.BuildAndClimb();
  demolition.ThrowGrenade();
  demolition.FireRocket();
  demolition.OpenDoor();
  demolition.RideZipLine();
}

const Scenario kDemolition{"demolition", "Axe, props, explosives, a door and a zip line leave all with one world", 3,
                           PlayDemolition};

}  // namespace

}  // namespace zd
