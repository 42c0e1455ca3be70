/*
 * Knocks one player down with his own grenades twice: the first time a mate revives him at the
 * second attempt, the second time nobody comes and he bleeds out. State is read on both sides,
 * from the victim's own avatar and from the copy on the helper's client, so the checks cover the
 * network as well as the rules. The waits depend on each other, because they bracket how long a
 * revive and a knock-down last.
 */
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

// Judges by the model shown and not by the knock-down flag, so it tests what another client draws.
bool LooksLikeAChicken(const PlayerSettingScriptNow& copy) {
  return copy.Self().Get<ChangeClothesAndOther>().Chicken->IsActive();
}

/// The player's own grenades go off in his hand until he falls.
void BlowSelfUp(Rig& rig, ScriptedPlayer& player) {
  // The player must already have grenades. The stick is held until he falls and then let go, so
  // that no touch is left over for the next steps.
  Press(rig, player, "ImageGrendle");
  player.Hold("Grendlejoystick");
  rig.Await(
      "a knock-down", [&] { return player.Avatar().knockdown.IsChicken; }, 15);
  player.LetGo("Grendlejoystick");
  rig.Require(!player.CanPress("Slot1") && !player.CanPress("handjoystick"), "a chicken to have no weapons");
}

void StartHelping(Rig& rig, ScriptedPlayer& helper, const ScriptedPlayer& fallen) {
  // The difference of two street points is a pure offset, so the helper stops 2.5 units to the
  // side of the fallen player wherever he lies. The dial is awaited on the victim's client, which
  // proves that the help has reached him.
  helper.WalkTo(fallen.Position() + OnStreet(0, 2.5f) - OnStreet(0), 3);
  rig.Await(
      "the helper's arrival", [&] { return !helper.IsWalking(); }, 10);
  Press(rig, helper, "HelpUIImage");
  rig.Await(
      "the victim's dial", [&] { return fallen.client.scene.Find("CountHealingHelpFromFriend"); }, 4);
}

void PlayRevive(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  rig.Require(playtest.clients >= 2, "the scenario needs two clients");
  const auto players = StartSkirmish(rig, playtest.clients, true);
  ScriptedPlayer& helper = *players[0];
  // Only a mate may help, and with more than a squad's worth the second to arrive may be in another squad.
  const auto mate = std::find_if(players.begin() + 1, players.end(), [&](const ScriptedPlayer* player) {
    return player->Avatar().squad.MyRealyTeam == helper.Avatar().squad.MyRealyTeam;
  });
  // Must come before the iterator is dereferenced, which would be invalid at players.end().
  rig.Require(mate != players.end(), "a mate of the first player");
  ScriptedPlayer& fallen = **mate;
  const PlayerSettingScriptNow &victim = fallen.Avatar(), &copy = *helper.CopyOf(fallen);
  const Vec3 safety = OnStreet(-5, -4);
  // The two are 30 units apart along the street, so the helper is away from the grenades.
  helper.Place(safety);
  fallen.Place(OnStreet(25, -4), OnStreet(40, -4));
  Give(fallen, {"SCAR", "Grenade"});

  BlowSelfUp(rig, fallen);
  rig.Await(
      "the chicken", [&] { return LooksLikeAChicken(copy); }, 5);
  StartHelping(rig, helper, fallen);
  rig.Run(2);
  playtest.Stage(rig, "reviving");
  helper.WalkTo(safety);
  rig.Run(8);
  rig.Require(victim.knockdown.IsChicken && helper.Avatar().stance.IsStanding(),
              "walking away to break the revive off");

  StartHelping(rig, helper, fallen);
  // Fresh help of 6.5 seconds must be too short. If the 2 seconds of the first attempt still
  // counted, 8.5 would have run by now.
  rig.Run(6.5);
  rig.Require(victim.knockdown.IsChicken, "the revive to start afresh");
  // The health is compared exactly, so the copy must receive the very value that the revive sets.
  rig.Await(
      "the revive", [&] { return copy.Health == 0.6f && !LooksLikeAChicken(copy); }, 5);
  rig.Await(
      "the gun on his back", [&] { return copy.Self().Get<ChangeWeaponHand>().IsOnBack(*GunNumber("SCAR")); }, 3);
  rig.Require(fallen.CanPress("Slot1") && fallen.CanPress("State2UI"), "the controls to come back");
  playtest.Stage(rig, "revived");

  helper.Place(safety, fallen.Position());
  BlowSelfUp(rig, fallen);
  // He must still be in the match after 34 seconds and out within the next 7, which brackets the
  // end between 34 and 41.
  rig.Run(34);
  rig.Require(!victim.results.IsGameEnd, "a second knock-down to last 35 seconds");
  rig.Await(
      "bleeding out", [&] { return copy.Self().Tag() == tags::kEliminated && !LooksLikeAChicken(copy); }, 7);
  rig.Require(DroppedLoot(helper.client).size() == 3, "his gun and two packs");
  playtest.Stage(rig, "bled out");
}

const Scenario kRevive{"revive", "A revive is broken off, the next completes, and then the player bleeds out", 2,
                       PlayRevive};

}  // namespace

}  // namespace zd
