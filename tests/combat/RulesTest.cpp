/*
 * Checks the rules of combat that need no scene: reloading, the health thresholds, the table of
 * items, the rolls for loot and the arc of a throw. Tables of cases hold the exact results. The
 * loot tests roll thousands of boxes from a generator seeded with 1, so a run repeats itself, and
 * compare frequencies or extremes with the intended odds and ranges. Guns are looked up by name
 * through GunNumber, and rolled drops are mostly judged by the loot codes of their items.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "combat/Ammunition.h"
#include "combat/HealthScale.h"
#include "combat/explosives/AimLine.h"
#include "combat/loot/LootRolls.h"
#include "content/models/Items.h"

namespace zd {
namespace {

using testing::ElementsAre;

// The views refer to the items' codes, reached through each drop's pointer, and not to the loot
// itself. Callers can therefore pass a temporary Loot and keep the result.
std::vector<std::string_view> CodesOf(const Loot& loot) {
  std::vector<std::string_view> codes;
  for (const LootDrop& drop : loot) codes.push_back(drop.item->lootCode);
  return codes;
}

// A reload moves rounds from the reserve until the magazine is full or the reserve is empty, and
// the sum stays the same. The AWP holds 5, so 2 loaded and 12 in reserve become 5 and 9; with 1
// and 3 it ends at 4 and 0.
TEST(Ammunition, AReloadTopsTheMagazineUp) {
  constexpr struct {
    const char* gun;
    int loaded, reserve, loadedAfter, reserveAfter;
  } kCases[] = {
      {"AWP", 1, 3, 4, 0}, {"AWP", 2, 12, 5, 9}, {"AKM", 0, 45, 30, 15}, {"AKM", 30, 5, 30, 5}, {"AKM", 7, 0, 7, 0}};
  for (const auto& row : kCases) {
    const int gun = *GunNumber(row.gun);
    Ammunition rounds;
    rounds.Gshdh_Bullets[gun] = row.loaded;
    rounds.Gun_Bullets[gun] = row.reserve;
    // The result tells whether there was any reserve, not whether rounds moved: a full AKM with 5
    // in reserve returns true and stays at 30 and 5.
    EXPECT_EQ(rounds.AddBulletToWeapon(gun), row.reserve > 0);
    EXPECT_EQ(std::pair(rounds.Gshdh_Bullets[gun], rounds.Gun_Bullets[gun]),
              std::pair(row.loadedAfter, row.reserveAfter));
  }
}

TEST(HealthScale, EqualHitsKnockDownAndEliminateOnTheHitThatReachesEachThreshold) {
  constexpr struct {
    float damage;
    int knockingHit, eliminatingHit;
  } kCases[] = {{0.2f, 5, 8}, {0.4f, 3, 4}, {0.6f, 2, 3}, {0.1f, 10, 15}, {0.03f, 34, 50}};
  for (const auto& row : kCases) {
    float health = 1;
    int knockedAt = 0, eliminatedAt = 0;
    // Zero stands for "not yet" in both counters, and the loop ends only with the elimination.
    for (int hit = 1; !eliminatedAt; ++hit) {
      health = HealthAfterHit(health, row.damage);
      // Any state but standing counts, so a hit that went straight to elimination would set both
      // numbers.
      if (!knockedAt && VitalityOf(health) != Vitality::Standing) knockedAt = hit;
      if (VitalityOf(health) == Vitality::Eliminated) eliminatedAt = hit;
    }
    EXPECT_EQ(std::pair(knockedAt, eliminatedAt), std::pair(row.knockingHit, row.eliminatingHit)) << row.damage;
  }
  // Negative damage leaves the health as it was.
  EXPECT_EQ(HealthAfterHit(0.5f, -3), 0.5f) << "no hit heals";
}

TEST(Items, EachIsFoundByItsTagAndLootCodeAndOffersItselfInItsOwnWords) {
  constexpr struct {
    const char *tag, *lootCode, *title, *description;
  } kItems[] = {
      {"Scope3", "Scopee3", "Scope X3 ", ""},
      {"Scope6", "Scopee6", "Scope X6", ""},
      {"Bag1", "Bag1", "Bag (Lv1)", ""},
      {"Bag2", "Bag2", "Bag (Lv2)", ""},
      {"Bag3", "Bag3", "Bag (Lv3)", ""},
      {"Helmet1", "Helmet1", "Helmet(Lv1)", ""},
      {"Helmet2", "Helmet2", "Helmet(Lv2)", ""},
      {"Helmet3", "Helmet3", "Helmet(Lv3)", ""},
      {"Wood", "", "Wood", ""},
      {"Medicine", "Medic", "Medicine", "Healing by 50 %"},
      {"Grenade", "GRENDLE", "Grenade", "2x"},
      {"RPG", "RPG", "RPG-7", ""},
      {"RPGGrenade", "RPGbullet", "RPG Grenade", "uses for RPG-7"},
      {"12Gauge", "12GAUGE", "12Gauge", "30 Ammo"},
      {"7.62mm", "MM7", "7.62mm", "30 Ammo"},
      {"9mm", "MM9", "9mm", "30 Ammo"},
      {"5.56mm", "MM5", "5.56mm", "30 Ammo"},
      {"45ACP", "ACP45", "45ACP", "30 Ammo"},
      {"M16A4", "M16A4", "M16A4", "Uses 5.56mm"},
      {"AKM", "AKM", "AKM", "Uses 7.62mm"},
      {"SCAR", "SCAR", "SCAR", "Uses 5.56mm"},
      {"TOMMY GUN", "TOMMY GUN", "TOMMY GUN", "Uses 45ACP"},
      {"M416", "M416", "M416", "Uses 5.56mm"},
      {"UMP9", "UMP9", "UMP9", "Uses 9mm"},
      {"MICRO UZI", "MICRO UZI", "MICRO UZI", "Uses 9mm"},
      {"P92", "P92", "P92", "Uses 9mm"},
      {"UMP5", "UMP5", "UMP5", "Uses 9mm"},
      {"AWP", "AWP", "AWP", "Uses 7.62mm"},
      {"M24", "M24", "M24", "Uses 7.62mm"},
      {"MINIGUN", "MINIGUN", "MINIGUN", "Uses 7.62mm"},
      {"S1897", "S1897", "S1897", "Uses 12Gauge"},
      {"S686", "S686", "S686", "Uses 12Gauge"},
      {"S12K", "S12K", "S12K", "Uses 12Gauge"},
  };
  // With equal sizes and each row found by its tag below, an item added to the catalogue without a
  // row here fails the test.
  ASSERT_EQ(AllItems().size(), std::size(kItems));
  for (const auto& row : kItems) {
    const Item* item = ItemTagged(row.tag);
    ASSERT_TRUE(item) << row.tag;
    EXPECT_EQ(std::tuple(item->lootCode, item->title, item->description),
              std::tuple(std::string_view(row.lootCode), std::string_view(row.title), std::string(row.description)));
    // Wood has no loot code, so it cannot be looked up by one; the empty text is checked to find
    // nothing further down.
    if (*row.lootCode) {
      EXPECT_EQ(ItemOfLootCode(row.lootCode), item) << row.lootCode;
    }
    EXPECT_TRUE(PickupMesh(item->tag)) << row.tag;
  }
  // A gun's pack is of its own calibre.
  EXPECT_EQ(PackFor(*ItemTagged("P92"))->tag, "9mm");
  // The launcher's pack is its grenades, found in the same way as a gun's calibre.
  EXPECT_EQ(PackFor(*ItemTagged("RPG"))->tag, "RPGGrenade");
  // A lookup by loot code accepts neither tags nor titles where these differ from the code, and it
  // is exact about case and spaces: "TOMMY GUN" is a code, "tommy gun" and the one with two spaces
  // are not.
  for (const char* text : {"Scope3", "Wood", "", "tommy gun", "TOMMY  GUN", "5.56mm", "Scope X3"}) {
    EXPECT_EQ(ItemOfLootCode(text), nullptr) << text;
  }
  // Nor does a loot code pass for a tag.
  EXPECT_EQ(ItemTagged("Scopee3"), nullptr);
}

TEST(Loot, WeaponBoxesKeepTheirOdds) {
  // A multiple of 23, which makes the weapons' expected counts whole: 4000 AKM, 3000 SCAR and 2000
  // RPG.
  constexpr int kBoxes = 23000;
  Random random(1);
  std::map<std::string_view, int> seen;
  for (int box = 0; box < kBoxes; ++box) {
    for (const std::string_view code : CodesOf(RollWeaponBox(random))) ++seen[code];
  }
  const std::map<std::string_view, double> odds{{"AKM", 4 / 23.0}, {"SCAR", 3 / 23.0}, {"RPG", 2 / 23.0},
                                                {"Medic", 0.5},    {"Bag2", 1 / 12.0}, {"Scopee6", 1 / 14.0},
                                                {"P92", 0},        {"MINIGUN", 0}};
  // The tolerance is a tenth of the expected count. For a chance of 0 it is 0 as well, so a P92 or
  // a MINIGUN must not turn up even once; a code never seen reads as 0 from the map.
  for (const auto& [code, chance] : odds) EXPECT_NEAR(seen[code], chance * kBoxes, chance * kBoxes * 0.1) << code;
}

TEST(Loot, EachItemIsNamedByFourToSixDigitsFromAThousandUp) {
  Random random(1);
  // Each starts at or beyond the far end of the range, so the first drop replaces both.
  int lowest = 999999, highest = 0;
  for (int box = 0; box < 20000; ++box) {
    for (const LootDrop& drop : RollWeaponBox(random)) {
      lowest = std::min(lowest, drop.identity);
      highest = std::max(highest, drop.identity);
    }
  }
  EXPECT_GE(lowest, 1000);
  EXPECT_LE(highest, 999998);
  // Spread over the whole range.
  EXPECT_LT(lowest, 1000 + 1000);
  // About one number in a thousand falls this near to a bound. The medicine in every second box
  // alone gives some 10000 numbers, so about ten are expected at either end.
  EXPECT_GT(highest, 999998 - 1000);
}

TEST(Loot, ThreeAmmoBoxesInFiveFollowTheOpenersGunsAndTwoOfThoseInFiveHisLauncher) {
  Random random(1);
  for (const bool launcher : {false, true}) {
    int followed = 0, rockets = 0;
    for (int box = 0; box < 5000; ++box) {
      const auto codes =
          CodesOf(RollAmmoBox(random, {.guns = {GunNumber("AKM"), GunNumber("P92")}, .launcher = launcher}));
      // Two packs mean a box that does not follow the opener. One that does has a pack for each of
      // his two guns, perhaps a rocket, and one more item at the end.
      if (codes.size() == 2) continue;
      ++followed;
      // The packs come in the order of the gun slots: 7.62mm for the AKM, then 9mm for the P92.
      ASSERT_THAT(codes, testing::AnyOf(ElementsAre("MM7", "MM9", testing::_),
                                        ElementsAre("MM7", "MM9", "RPGbullet", testing::_)));
      // Only a rocket brings a following box to four items.
      rockets += codes.size() == 4;
    }
    EXPECT_NEAR(followed, 3000, 150);
    // With a launcher, about 1200 of some 3000 following boxes should hold rockets, give or take
    // about 120.
    EXPECT_NEAR(rockets, launcher ? followed * 2 / 5 : 0, followed * 0.04) << launcher;
  }
}

TEST(Loot, TheEliminatedDropWhatTheyCarried) {
  Random random(1);
  // Someone who carried nothing leaves nothing.
  EXPECT_TRUE(RollDeathDrop(random, {}).empty());
  // The second gun slot is empty and adds neither a gun nor a pack. All the rest is carried, so
  // the list below also fixes the order of the drops: each weapon directly before its ammunition,
  // then the gear, then the medicine.
  const Belongings all{{GunNumber("S686"), {}}, true, ItemTagged("Scope6"), ItemTagged("Bag3"),
                       ItemTagged("Helmet1"),   true};
  EXPECT_THAT(CodesOf(RollDeathDrop(random, all)),
              ElementsAre("S686", "12GAUGE", "RPG", "RPGbullet", "Scopee6", "Bag3", "Helmet1", "Medic"));
}

TEST(Loot, EachDropIsScatteredOverItsOwnSquareAroundWhereItComesFrom) {
  // Every place is filled, so a roll covers each kind of belonging.
  const Belongings carried{{GunNumber("S686"), GunNumber("AKM")},
                           true,
                           ItemTagged("Scope3"),
                           ItemTagged("Bag1"),
                           ItemTagged("Helmet2"),
                           true};
  const auto any = [](std::string_view) { return true; };
  const auto isScope = [](std::string_view code) { return code.starts_with("Scopee"); };
  struct Case {
    const char* what;
    std::function<Loot(Random&)> roll;
    std::function<bool(std::string_view code)> counts;
    std::pair<int, int> range;  // Of the offsets along x and along z, both bounds included.
  };
  const Case cases[] = {
      {"the eliminated's belongings", [&](Random& random) { return RollDeathDrop(random, carried); }, any, {-5, 5}},
      {"a weapon box's weapon and gear",
       RollWeaponBox,
       [&](std::string_view code) { return code != "Medic" && !isScope(code); },
       {-3, 2}},
      {"a weapon box's medicine", RollWeaponBox, [](std::string_view code) { return code == "Medic"; }, {-4, 2}},
      {"a weapon box's scope", RollWeaponBox, isScope, {-5, 5}},
      {"an ammunition box's packs", [&](Random& random) { return RollAmmoBox(random, carried); }, any, {-3, 2}},
  };
  for (const Case& c : cases) {
    Random random(1);
    // Starts inside out, beyond any expected offset, so that the first drop counted sets both
    // ends.
    std::pair<int, int> seen{100, -100};
    for (int roll = 0; roll < 3000; ++roll) {
      for (const LootDrop& drop : c.roll(random)) {
        // One weapon box scatters its medicine, its scope and the rest over different squares, so
        // each case looks at its own kind only.
        if (!c.counts(drop.item->lootCode)) continue;
        // Both axes go into one range, as the square is the same along x and z; the height is not
        // looked at.
        for (const float offset : {drop.offset.x, drop.offset.z})
          seen = {std::min(seen.first, static_cast<int>(offset)), std::max(seen.second, static_cast<int>(offset))};
      }
    }
    // Equality demands that both bounds are really reached in 3000 rolls as well as never passed,
    // so a square that shrank fails too.
    EXPECT_EQ(seen, c.range) << c.what;
  }
}

// On level ground the range is v² · sin(2 · angle) / g, here 900 · 1 / 9.81, or about 91.7 along
// z. Eleven points make ten stretches, and the last point is back at height 0.
TEST(ThrowArc, EndsLevelAtTheRangeOfTheThrow) {
  const std::vector<Vec3> arc = ThrowArc{.velocity = 30, .angle = 45}.CalculateArcArray();
  ASSERT_EQ(arc.size(), 11u);
  EXPECT_NEAR(glm::distance(arc.back(), Vec3(0, 0, 900 / 9.81f)), 0, 0.01f);
}

}  // namespace

}  // namespace zd
