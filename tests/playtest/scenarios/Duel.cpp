#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "platform/physics/Physics.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

void AwaitSameLoot(Rig& rig, const ScriptedPlayer& source) {
  rig.AwaitAll(
      "the same loot under the same names",
      [&](Client& client) { return DroppedLoot(client) == DroppedLoot(source.client); }, 10);
}

void PickUp(Rig& rig, ScriptedPlayer& player, const std::string& name) {
  const Handle<Object> pickup = player.client.scene.Find(name);
  const std::string row = pickup->Tag() + "UI";
  player.Place(pickup->Position() - kUp * 1.5f);
  rig.Run(0.2);
  while (pickup) Press(rig, player, row);  // A twin may lie beside it.
}

/// Opens weapon boxes until one yields a gun, and takes that with its ammunition.
void ArmFromBoxes(const Playtest& playtest, Rig& rig, ScriptedPlayer& player) {
  Scene& scene = player.client.scene;
  while (!player.Avatar().inventory.BagWharHave[0]) {
    const Handle<Object> box = scene.FindAllWithTag(tags::kWeaponBox).back();
    const std::string boxName = box->Name();
    const std::set<std::string> before = DroppedLoot(player.client);
    player.Place(box->TransformPoint({-1.5f, 0, -3.6f}), box->TransformPoint({-1.5f, 0, 0}));
    rig.Await(
        "the box's prompt", [&] { return player.Sees("Weapons Box"); }, 2);
    rig.Run(1);
    playtest.Stage(rig, "box");
    Press(rig, player, "BoxPrompt");
    rig.AwaitAll(
        "the box to go", [&](Client& client) { return client.scene.Named(boxName).empty(); }, 10);
    AwaitSameLoot(rig, player);
    for (const std::string& name : DroppedLoot(player.client)) {
      const Object* item = scene.Find(name);
      if (before.contains(name) || !item || !GunNumber(item->Tag())) continue;
      player.Place(item->Position() - Vec3(0, 1.5f, 2));
      rig.Run(1);
      playtest.Stage(rig, "prompts");
      PickUp(rig, player, name);
      PickUp(rig, player, name + name + "_1");
    }
  }
  AwaitSameLoot(rig, player);
}

void PlayDuel(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  rig.Require(playtest.clients >= 3, "the scenario needs three clients");
  const auto players = StartSkirmish(rig, playtest.clients);
  ScriptedPlayer &shooter = *players[0], &victim = *players[1], &witness = *players[2];
  Give(victim, {"AKM", "Helmet2", "Bag1", "Medicine"});
  ArmFromBoxes(playtest, rig, shooter);

  shooter.Place(OnStreet(-10, -4), OnStreet(0, -4));
  victim.Place(OnStreet(12, -3), shooter.Position());
  witness.Place(OnStreet(30, 5), victim.Position());
  Press(rig, shooter, "AutoFireButton");
  Press(rig, shooter, "Slot1");
  rig.Run(2);
  TakeAim(rig, shooter, victim.Position() + kUp * 2.2f);
  rig.Require(victim.Avatar().Health == 1, "no shot before the trigger is pulled");
  const std::size_t lootBefore = DroppedLoot(witness.client).size();

  shooter.Hold("Firejoystick");
  rig.Run(0.06);
  playtest.Stage(rig, "firefight");
  rig.Await(
      "the knock-down banner", [&] { return shooter.Sees("YOU KNOCK DOWN Player2"); }, 15);
  playtest.Stage(rig, "knock-down");
  rig.Await(
      "the killer's name", [&] { return victim.Sees("ELIMINATED BY Player1"); }, 15);
  shooter.LetGo("Firejoystick");
  rig.Await(
      "the kill banner", [&] { return shooter.Sees("YOU ELIMINATED Player2"); }, 3);
  playtest.Stage(rig, "kill");
  rig.Await(
      "the victim to be out", [&] { return witness.CopyOf(victim)->Self().Tag() == tags::kEliminated; }, 10);
  rig.Await(
      "one kill on the counter", [&] { return shooter.Sees("KILLED  1"); }, 3);
  AwaitSameLoot(rig, victim);
  rig.Require(DroppedLoot(witness.client).size() == lootBefore + 6, "a gun, two packs, a helmet, a bag and a kit");
  playtest.Stage(rig, "drops");

  const Object* helmet = nullptr;
  for (const Object* candidate : witness.client.scene.FindAllWithTag("Helmet2")) {
    if (!candidate->Parent() && glm::distance(candidate->Position(), victim.Position()) < 10) helmet = candidate;
  }
  rig.Require(helmet, "the victim's helmet where he fell");
  const std::string name = helmet->Name();
  witness.WalkTo(helmet->Position());
  rig.Await(
      "the witness at the helmet", [&] { return !witness.IsWalking(); }, 10);
  rig.Run(0.2);
  Press(rig, witness, "Helmet2UI");
  rig.AwaitAll(
      "the helmet to vanish", [&](Client& client) { return !client.scene.Find(name); }, 5);
}

const Scenario kDuel{"duel", "One player arms himself from a box and shoots another dead; a third takes a drop", 3,
                     PlayDuel};

}  // namespace

}  // namespace zd
