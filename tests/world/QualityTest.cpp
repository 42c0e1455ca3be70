/*
 * Plays matches with different stored preferences and checks what the settings panel does to the
 * world, the look speeds, the stored values and the crosshair. Preferences are set or deleted
 * while the match is being gathered, since stored levels take effect about 2 s after set-up. After
 * that the tests tap the panel's buttons by name and run the rig briefly before reading the
 * result.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/Tags.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "harness/Match.h"
#include "harness/Skirmish.h"
#include "platform/render/Quality.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Label.h"
#include "player/AnPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// As the painter decides it: a terrain that is not running draws nothing, and one running draws its plants only
/// when it is asked to.
bool DrawsPlants(const Terrain& terrain) { return terrain.IsRunning() && terrain.drawTreesAndFoliage; }

TEST(Quality, TheLowestLeavesOutTheIslandsPlantsAndKeepsItsGround) {
  Rig rig{GameCatalog()};
  // He chose the lowest before the match.
  ScriptedPlayer& me = *GatherOnIsland(rig, 1, [](Client& client) { client.prefs.Set(keys::Quality, "Low"); }).front();
  const Object& island = *me.client.scene.FindWithTag(tags::kTerrain);
  // Two terrains are involved: the tagged object's own, which bears the plants, and that of its
  // child, the ground. Stopping the first must not stop the second.
  const Terrain &plants = island.Get<Terrain>(), &ground = island.FindChild("Ground")->Get<Terrain>();
  ASSERT_TRUE(rig.RunUntil([&] { return !DrawsPlants(plants); }, 3)) << "the stored level, 2 s after set-up";
  EXPECT_TRUE(ground.IsRunning());

  me.Tap("SettingButtonn");
  rig.Run(0.1);
  // The stored level is already the lowest, so the first choice has to bring the plants back and
  // the last has to remove them again.
  for (const auto& [choice, drawn] : {std::pair{"Qualitymedim", true}, {"Qualityhigh", true}, {"Qualitylow", false}}) {
    me.Tap(choice);
    rig.Run(0.1);
    EXPECT_EQ(DrawsPlants(plants), drawn) << choice;
    EXPECT_TRUE(ground.IsRunning()) << choice;
  }
}

// The position is the level, 0 to 2, and the text is the tail of the button's name, so the
// spelling has to match the scene: "Quality" and level 1 give "Qualitymedim".
constexpr std::array kLevelSuffixes{"low", "medim", "high"};

/// How a group's three choices on the settings panel show, lowest first: Y yellow, W white.
std::string Marks(const ScriptedPlayer& player, const std::string& group) {
  // A label of another colour shows as a question mark, so a failed comparison tells which of the
  // three is off: "WYW" means that the middle one is chosen.
  std::string marks;
  for (const char* suffix : kLevelSuffixes) {
    const Color color = player.client.scene.Find(group + suffix)->FindInChildren<Label>()->color;
    marks += color == Rgb(0xFFFF00) ? 'Y' : color == kWhite ? 'W' : '?';
  }
  return marks;
}

TEST(Settings, WithNothingStoredTheMiddleLevelsHoldAndThePanelMarksEachChoiceYellow) {
  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *GatherOnIsland(rig, 1, [](Client& client) {
                          client.prefs.Delete(keys::Sensitivity);
                          client.prefs.Delete(keys::Quality);
                        }).front();
  const AnPlayer& look = *me.Avatar().AnimPlayer;
  // Reads the speeds anew at each call; quality below is a reference for the same reason, so both
  // follow later taps.
  const auto lookSpeeds = [&] { return std::pair(look.SenLeftRight, look.SenUpDown); };
  const int& quality = me.client.Get<Quality>().level;

  // The default is written back to the preferences, so the key's appearance signals that the
  // levels have been applied.
  ASSERT_TRUE(rig.RunUntil([&] { return me.client.prefs.Has(keys::Quality); }, 3)) << "2 s after set-up";
  EXPECT_EQ(lookSpeeds(), std::pair(10.0f, 9.0f));
  EXPECT_EQ(quality, Quality::kMedium);
  EXPECT_EQ(me.client.prefs.Get(keys::Sensitivity), "Medium");
  EXPECT_EQ(me.client.prefs.Get(keys::Quality), "Medium");

  me.Tap("SettingButtonn");
  rig.Run(0.1);
  EXPECT_EQ(Marks(me, "sen"), "WYW");
  EXPECT_EQ(Marks(me, "Quality"), "WYW");

  // The rows build on one another in a single match. The "sen" rows end on the middle level, which
  // is why the "Quality" rows can all expect 10 and 9. In the first row "senhigh" gives 15 and 17,
  // leaves the quality at medium and marks the group "WWY".
  constexpr struct {
    const char* group;
    int level;
    std::pair<float, float> look;
    int quality;
  } kChoices[] = {{"sen", 2, {15, 17}, Quality::kMedium}, {"sen", 0, {8, 6}, Quality::kMedium},
                  {"sen", 1, {10, 9}, Quality::kMedium},  {"Quality", 2, {10, 9}, Quality::kHigh},
                  {"Quality", 0, {10, 9}, Quality::kLow}, {"Quality", 1, {10, 9}, Quality::kMedium}};
  for (const auto& choice : kChoices) {
    const std::string button = choice.group + std::string(kLevelSuffixes[choice.level]);
    me.Tap(button);
    rig.Run(0.1);
    EXPECT_EQ(lookSpeeds(), choice.look) << button;
    EXPECT_EQ(quality, choice.quality) << button;
    std::string marked = "WWW";
    marked[choice.level] = 'Y';
    EXPECT_EQ(Marks(me, choice.group), marked) << button;
  }
}

TEST(Settings, ThePanelHidesTheCrosshairAndClosingItBringsItBackOnlyWithAGunDrawn) {
  // Each case gets a fresh rig, so the unarmed run cannot inherit a drawn gun.
  for (const bool armed : {false, true}) {
    Rig rig{GameCatalog()};
    ScriptedPlayer& me = *StartSkirmish(rig, 1)[0];
    if (armed) {
      Give(me, {"M416", "5.56mm"});
      Press(rig, me, "Slot1");
    }
    const Object& crosshair = *me.Avatar().hud.GunPoint;
    // Makes sure that the crosshair starts out as the case needs; otherwise finding it hidden with
    // the panel open would prove nothing for the armed player.
    ASSERT_EQ(crosshair.IsActive(), armed);
    me.Tap("SettingButtonn");
    rig.Run(0.1);
    EXPECT_FALSE(crosshair.IsActive()) << armed;
    me.Tap("Close");
    rig.Run(0.1);
    // Without a gun the crosshair must stay hidden after closing, so the panel cannot simply
    // switch it on.
    EXPECT_EQ(crosshair.IsActive(), armed);
  }
}

}  // namespace
}  // namespace zd
