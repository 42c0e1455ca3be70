#include <gmock/gmock.h>

#include "combat/Ammunition.h"
#include "combat/HealthScale.h"
#include "combat/explosives/AimLine.h"
#include "combat/loot/LootRolls.h"
#include "content/models/Items.h"

namespace zd {
namespace {

using testing::ElementsAre;

std::vector<std::string_view> CodesOf(const Loot& loot) {
  std::vector<std::string_view> codes;
  for (const LootDrop& drop : loot) codes.push_back(drop.item->lootCode);
  return codes;
}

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
    for (int hit = 1; !eliminatedAt; ++hit) {
      health = HealthAfterHit(health, row.damage);
      if (!knockedAt && VitalityOf(health) != Vitality::Standing) knockedAt = hit;
      if (VitalityOf(health) == Vitality::Eliminated) eliminatedAt = hit;
    }
    EXPECT_EQ(std::pair(knockedAt, eliminatedAt), std::pair(row.knockingHit, row.eliminatingHit)) << row.damage;
  }
  EXPECT_EQ(HealthAfterHit(0.5f, -3), 0.5f) << "no hit heals";
}

TEST(Items, EachHasAModelAndTagsAreNotLootCodes) {
  for (const Item& item : AllItems()) EXPECT_TRUE(PickupMesh(item.tag)) << item.tag;
  for (const char* code : {"Scope3", "Wood", "", "tommy gun", "5.56mm"})
    EXPECT_EQ(ItemOfLootCode(code), nullptr) << code;
}

TEST(Loot, WeaponBoxesKeepTheirOdds) {
  constexpr int kBoxes = 23000;
  Random random(1);
  std::map<std::string_view, int> seen;
  for (int box = 0; box < kBoxes; ++box) {
    for (const std::string_view code : CodesOf(RollWeaponBox(random))) ++seen[code];
  }
  const std::map<std::string_view, double> odds{{"AKM", 4 / 23.0}, {"SCAR", 3 / 23.0}, {"RPG", 2 / 23.0},
                                                {"Medic", 0.5},    {"Bag2", 1 / 12.0}, {"Scopee6", 1 / 14.0},
                                                {"P92", 0},        {"MINIGUN", 0}};
  for (const auto& [code, chance] : odds) EXPECT_NEAR(seen[code], chance * kBoxes, chance * kBoxes * 0.1) << code;
}

TEST(Loot, ThreeAmmoBoxesInFiveFollowTheOpenersGuns) {
  Random random(1);
  int followed = 0;
  for (int box = 0; box < 1000; ++box) {
    const auto codes = CodesOf(RollAmmoBox(random, {.guns = {GunNumber("AKM"), GunNumber("P92")}}));
    if (codes.size() == 2) continue;
    ++followed;
    ASSERT_THAT(codes, ElementsAre("MM7", "MM9", testing::_));
  }
  EXPECT_NEAR(followed, 600, 50);
}

TEST(Loot, TheEliminatedDropWhatTheyCarried) {
  Random random(1);
  EXPECT_TRUE(RollDeathDrop(random, {}).empty());
  const Belongings all{{GunNumber("S686"), {}}, true, ItemTagged("Scope6"), ItemTagged("Bag3"),
                       ItemTagged("Helmet1"),   true};
  EXPECT_THAT(CodesOf(RollDeathDrop(random, all)),
              ElementsAre("S686", "12GAUGE", "RPG", "RPGbullet", "Scopee6", "Bag3", "Helmet1", "Medic"));
}

TEST(ThrowArc, EndsLevelAtTheRangeOfTheThrow) {
  const std::vector<Vec3> arc = ThrowArc{.velocity = 30, .angle = 45}.CalculateArcArray();
  ASSERT_EQ(arc.size(), 11u);
  EXPECT_NEAR(glm::distance(arc.back(), Vec3(0, 0, 900 / 9.81f)), 0, 0.01f);
}

}  // namespace

}  // namespace zd
