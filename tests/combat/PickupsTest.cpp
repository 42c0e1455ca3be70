/*
 * Checks what loot lies on the ground, which rows and prompts a player is offered for it, and what
 * taking it does to slots, rounds, counts and the weapon bar. An action is sent or pressed for one
 * scripted player, rig.Run lets game time pass so that messages and screens catch up, and only
 * then are the scenes read. Many checks compare the client of me with the other's client or its
 * copy of me, since some effects are shared and some are local. All but the last test share the
 * state of the Fight fixture; the last gathers its own players so that they stay in the waiting
 * area.
 */
#include <algorithm>

#include "combat/Fight.h"
#include "combat/Prompts.h"
#include "common/Keys.h"
#include "harness/Match.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Label.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

/// Has every client put a kit on the ground, named `identity`, at the player's feet.
void DropKitAt(const ScriptedPlayer& dropper, Vec3 place, const std::string& identity) {
  // The identity becomes the name of the object on the ground, so a test that needs this very kit
  // can look it up with scene.Find.
  dropper.Avatar().View().Send(calls::BoxWeaponAndAmmo, To::All, place.x, place.y, place.z, 0, "Medic", identity,
                               "none", true, 0);
}

// The scene's own order of rows is not relied on: places are sorted by x and then by y, so an
// expected list must be written column by column, from the lowest y up.
std::vector<Vec2> RowPlaces(const Scene& scene, std::string_view rowName) {
  std::vector<Vec2> places;
  for (const Object* row : scene.Named(rowName)) places.push_back(row->Get<AnchoredRect>().position);
  std::ranges::sort(places, [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  return places;
}

TEST_F(Fight, RowsFillTwoColumnsOfFiveAndAnEleventhIsOffTheScreen) {
  // Each kit gets an identity of its own, 2000 to 2010, so that eleven separate things lie there.
  for (int kit = 0; kit < 11; ++kit) DropKitAt(other, me.Position(), std::to_string(2000 + kit));
  rig.Run(0.5);
  // Rows are 82 apart, from -228 to 100, in columns at x 29 and 250. The eleventh stands at y
  // -8000, and its x of 190 sorts it between the two columns.
  const std::vector<Vec2> expected{{29, -228},  {29, -146},  {29, -64},  {29, 18},  {29, 100}, {190, -8000},
                                   {250, -228}, {250, -146}, {250, -64}, {250, 18}, {250, 100}};
  EXPECT_EQ(RowPlaces(me.client.scene, "MedicineUI"), expected);
}

TEST_F(Fight, AKnockedDownPlayerIsOfferedNoLootButKeepsHisRowsAndDoors) {
  DropKitAt(other, me.Position(), "3001");
  rig.Run(0.5);
  // The first row has to exist before the knock-down; otherwise the single row counted later could
  // be the second kit's.
  ASSERT_TRUE(me.CanPress("MedicineUI"));
  // Below zero knocks the player down, yet this is not low enough to eliminate him.
  avatar.Health = -0.1f;
  // The state follows the health with a delay. A kit dropped before it is reached would still be
  // offered, and the count below would be 2.
  rig.Await(
      "the knock-down", [&] { return avatar.knockdown.IsChicken; }, 1.1);

  DropKitAt(other, me.Position(), "3002");
  rig.Run(0.5);
  // The one row is the first kit's; the kit that came while he was down has added none.
  EXPECT_EQ(me.client.scene.Named("MedicineUI").size(), 1u);
  EXPECT_TRUE(me.CanPress("MedicineUI"));

  const Object& door = me.client.scene.FindFirst<DoorScript>()->Self();
  me.Place(door.Position());
  rig.Run(0.5);
  EXPECT_TRUE(me.CanPress("DoorPrompt"));
}

TEST_F(Fight, ASecondOfTheGunInHandStaysOffTheBack) {
  Give(me, {"AKM"});
  Press(rig, me, "Slot1");
  rig.Run(0.5);
  // The same gun again, while the first is in hand and the second slot is still empty.
  Give(me, {"AKM"});
  rig.Run(0.5);
  // The back is checked on the other client's copy of the player, because that is where others see
  // the gun.
  const ChangeWeaponHand& seen = other.CopyOf(me)->Self().Get<ChangeWeaponHand>();
  EXPECT_FALSE(seen.IsOnBack(*GunNumber("AKM")));
  // The second AKM takes no slot either: the free one stays empty.
  EXPECT_EQ(inventory.BagWharHave, (std::array{GunNumber("AKM"), std::optional<int>()}));
}

TEST_F(Fight, AGunThatTheOtherSlotHoldsIsSwappedInLikeAnyOther) {
  Give(me, {"M416", "M16A4"});
  // Both slots are full and the second is drawn, so the next gun replaces the M16A4 there,
  // although the first slot already holds an M416.
  Press(rig, me, "Slot2");
  rig.Run(0.5);
  Give(me, {"M416"});
  rig.Run(0.5);
  EXPECT_EQ(inventory.BagWharHave, (std::array{GunNumber("M416"), GunNumber("M416")}));
  EXPECT_EQ(inventory.DrawnGun(), GunNumber("M416"));
  EXPECT_EQ(other.CopyOf(me)->Self().Get<ChangeWeaponHand>().WeaponInHand(), GunNumber("M416"));
  // The gun that was swapped out lies on the ground of its own client only; the other client's
  // scene gets nothing.
  EXPECT_EQ(DroppedLoot(me.client), std::set<std::string>{"M16A4(Clone)"});
  EXPECT_EQ(DroppedLoot(other.client), std::set<std::string>{});
}

TEST_F(Fight, AGunSwappedInHoldsThirtyAtMostAndOneLaidDownBelongsToItsClientAlone) {
  // Two guns fill the slots and the third pushes out the M416 from the first. Both clients
  // therefore hold a dropped object of the same name, which the end of the test depends on.
  for (ScriptedPlayer* player : players) Give(*player, {"M416", "M16A4", "AKM"});
  rig.Run(0.5);
  ASSERT_EQ(DroppedLoot(me.client), std::set<std::string>{"M416(Clone)"});
  ASSERT_EQ(DroppedLoot(other.client), std::set<std::string>{"M416(Clone)"});

  // A swap caps the magazine at 30 and moves the surplus to the reserve: 40 becomes 30 loaded and
  // 10 in reserve.
  Magazine("SCAR") = 40;
  Give(me, {"SCAR"});
  EXPECT_EQ(std::pair(Magazine("SCAR"), inventory.ammunition.Gun_Bullets[*GunNumber("SCAR")]), std::pair(30, 10));

  // Taking the gun up again must remove this client's object and leave the one of the same name on
  // the other client.
  inventory.TakeWeapon("M416", "M416(Clone)");
  rig.Run(0.5);
  // Only the M416 is looked for, since the swaps have laid other guns on this client's ground.
  EXPECT_FALSE(DroppedLoot(me.client).contains("M416(Clone)"));
  EXPECT_EQ(DroppedLoot(other.client), std::set<std::string>{"M416(Clone)"});
}

TEST_F(Fight, TheWeaponBarCatchesUpForSixSecondsAfterAPickup) {
  // One label is read throughout. The changes to the magazine below reach it only while the bar is
  // still refreshing itself.
  const Label& magazine = *inventory.slotViews[0].GshdhBullet;
  Give(me, {"AKM"});
  rig.Run(1);
  Magazine("AKM") = 7;  // Stage directions: rounds that come and go behind the bar's back.
  rig.Run(0.3);
  EXPECT_EQ(magazine.text, "7");
  rig.Run(4.1);
  // About 5.4 s after the pickup, so still within the six seconds.
  Magazine("AKM") = 8;
  rig.Run(0.3);
  EXPECT_EQ(magazine.text, "8");
  rig.Run(0.6);
  // By now some 6.3 s have passed: the 9 is never shown and the bar keeps its 8.
  Magazine("AKM") = 9;
  rig.Run(1);
  EXPECT_EQ(magazine.text, "8");
}

TEST_F(Fight, LootIsNamedAndPlacedAlikeOnEveryClient) {
  const Vec3 drop = OnStreet(-60, 20);
  // Rows with the same code describe one drop. A gun lies under its identity, such as "4001", and
  // its pack beside it under the identity written twice with a suffix, "40014001_1".
  constexpr struct {
    const char *code, *name, *tag;
    Vec3 offset, angles;
  } kCases[] = {
      {"AKM", "4001", "AKM", {0, 1.6f, 0}, {0, 0, 0}},
      {"AKM", "40014001_1", "7.62mm", {1, 1.6f, -1}, {0, 0, 0}},
      {"RPG", "4002", "RPG", {0, 1.6f, 0}, {0, 0, 0}},
      {"RPG", "40024002_1", "RPGGrenade", {1, 2.2f, -1}, {-90, 0, 90}},
      {"RPGbullet", "40034003_995", "RPGGrenade", {1, 2.2f, -1}, {-90, 0, 90}},
      {"MM5", "40044004_1", "5.56mm", {1, 1.6f, -1}, {0, 0, 0}},
      {"GRENDLE", "4005", "Grenade", {0, 1.6f, 0}, {0, 0, 0}},
      {"Bag2", "4006", "Bag2", {0, 1.9f, 0}, {0, 0, 0}},
      {"Scopee3", "4007", "Scope3", {0, 1.6f, 0}, {0, 0, 0}},
  };
  std::string lastCode;
  for (const auto& row : kCases) {
    // The exchange remembers this row's code and yields the one before, so a gun and its pack are
    // sent once. Rows that share a code must therefore stay next to each other.
    if (row.code == std::exchange(lastCode, row.code)) continue;
    // The first four characters are the identity that was sent: "40014001_1" gives "4001".
    const std::string identity = std::string(row.name).substr(0, 4);
    other.Avatar().View().Send(calls::BoxWeaponAndAmmo, To::All, drop.x, drop.y, drop.z, 0, std::string(row.code),
                               identity, "none", false, 0);
  }
  // "Scope3" is the item's tag, while its loot code is "Scopee3". A drop named by the tag must put
  // nothing on the ground.
  other.Avatar().View().Send(calls::BoxWeaponAndAmmo, To::All, drop.x, drop.y, drop.z, 0, std::string("Scope3"),
                             std::string("4008"), "none", false, 0);
  rig.Run(0.5);
  for (const auto& row : kCases) {
    const Object* item = me.client.scene.Find(row.name);
    ASSERT_TRUE(item) << row.name;
    EXPECT_EQ(item->Tag(), row.tag);
    EXPECT_LT(glm::distance(item->Position(), drop + row.offset), 1e-3f) << row.name;
    // The angle left over between the two rotations is compared, not the Euler angles, as one
    // rotation can be written with different angles.
    EXPECT_LT(glm::angle(item->Rotation() * glm::inverse(Euler(row.angles.x, row.angles.y, row.angles.z))), 1e-3f)
        << row.name;
  }
  EXPECT_FALSE(me.client.scene.Find("4008"));
}

TEST_F(Fight, EachPickupAddsItsOwnCount) {
  struct Case {
    const char* tag;
    // Read before and after the pickup, so only the difference matters and the cases can share one
    // fight with whatever stock it starts with.
    std::function<int()> count;
    int added;
  };
  const Case cases[] = {
      {"Wood", [&] { return avatar.building.Wood(); }, 10},
      {"Grenade", [&] { return inventory.GrendleCounter; }, 2},
      {"RPGGrenade", [&] { return inventory.RPGCounter; }, 3},
      {"Medicine", [&] { return inventory.MedicineCount; }, 1},
      // With no gun of its kind, a pack waits in its kind's pool.
      {"9mm", [&] { return inventory.ammunition.WeaponUmmoCount[2]; }, 30},
  };
  for (const Case& c : cases) {
    const int before = c.count();
    Give(me, {c.tag});
    rig.Run(0.3);
    EXPECT_EQ(c.count() - before, c.added) << c.tag;
  }
}

TEST(WaitingArea, AHitShowsButTakesNoHealthAndOnlyADoorIsOffered) {
  Rig rig{GameCatalog()};
  const auto players = GatherOnIsland(rig, 2, [](Client& client) {
    // Both waits are far longer than the test runs, which keeps the players in the waiting area
    // and bots out of it.
    client.prefs.Set(keys::WaitTimeToStartGame, 3600);
    client.prefs.Set(keys::TimeCreateBotFloat, 3600);
  });
  ScriptedPlayer &me = *players[0], &other = *players[1];
  const PlayerSettingScriptNow& avatar = me.Avatar();

  // Health is lost only from the aeroplane on.
  other.CopyOf(me)->View().Send(calls::TakeDamage, To::All, 0.3f, 90.0f);
  // Stops at the first moment the arrow is active, so it need not still be showing after a fixed
  // time.
  EXPECT_TRUE(rig.RunUntil([&] { return avatar.damage.ArrawFire->IsActive(); }, 0.5)) << "the hit still shows";
  // Gives a loss of health time to arrive, so that the full health below means that there was none
  // on either client.
  rig.Run(1);
  EXPECT_EQ(avatar.Health, 1);
  EXPECT_EQ(other.CopyOf(me)->Health, 1);

  DropKitAt(other, me.Position(), "3001");
  rig.Run(0.5);
  // The kit does lie there. Without this check, a drop that never arrived would also leave the
  // list of rows empty.
  ASSERT_TRUE(me.client.scene.Find("3001"));
  EXPECT_TRUE(me.client.scene.Named("MedicineUI").empty());
  me.Place(me.client.scene.FindFirst<DoorScript>()->Self().Position());
  rig.Run(0.5);
  EXPECT_TRUE(me.CanPress("DoorPrompt"));
}

}  // namespace
}  // namespace zd
