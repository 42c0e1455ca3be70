#include <gtest/gtest.h>

#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "frontend/screens/LoadingManager.h"
#include "harness/Home.h"
#include "lobby/LobbyPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/text/Arabic.h"

namespace zd {
namespace {

TEST(Home, RatingPaysOnceAndEveryEntryStartsInSquad) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann", [](Client& client) { client.prefs.Set(keys::MatchCounts, 13); });
  Prefs& prefs = player.client.prefs;
  const std::string id = prefs.Get(keys::PlayerID);
  Press(rig, player, "RATE");
  EXPECT_TRUE(player.Sees("400"));
  Press(rig, player, "Solo");
  EXPECT_EQ(prefs.Get(keys::ModeGame), "Solo");

  player.client.LoadScene(scenes::kLobby);
  rig.Step();
  AwaitHome(rig, player);
  EXPECT_FALSE(player.CanPress("RATE"));
  EXPECT_EQ(prefs.Get(keys::ModeGame), "Squad");
  Press(rig, player, "Profile");
  EXPECT_TRUE(player.Sees("ID: " + id) && id.starts_with("zHmPRo"));
  EXPECT_TRUE(player.Sees("%65"));
}

TEST(Home, BrowsingSkinsStopsAtTheEndsAndLeavingRestoresTheWornOne) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  const auto& character = player.client.scene.Find("Character")->Get<LobbyPlayer>();
  Press(rig, player, "Skins");
  Press(rig, player, "PreviousSkin");
  EXPECT_EQ(character.numClothechar, 0);
  for (int i = 0; i < 40; ++i) Press(rig, player, "NextSkin");
  EXPECT_TRUE(player.Sees("30000"));

  const auto pressBack = [&] {
    player.client.Get<Input>().Press(InputKey::Escape);
    player.client.Get<Input>().Release(InputKey::Escape);
    rig.Run(0.1);
  };
  pressBack();
  EXPECT_EQ(character.numClothechar, 0);
  EXPECT_FALSE(player.CanPress("QUIT")) << "the page takes the back key first";
  pressBack();
  Press(rig, player, "QUIT");
  EXPECT_TRUE(player.client.Get<Device>().quitRequested);
}

TEST(Home, TheExtrasUnfoldAndTheirPanelsOpenAndClose) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  EXPECT_FALSE(player.CanPress("Videos"));
  for (const char* button : {"Extras", "Videos", "OK", "Repair", "BRIGHTEN", "Extras"}) Press(rig, player, button);
  EXPECT_FLOAT_EQ(player.client.scene.Find("Sun")->Get<Light>().intensity, 1.3f);
  EXPECT_FALSE(player.CanPress("Videos"));
  Press(rig, player, "OpenMissions");
  EXPECT_TRUE(player.Sees("Win a match"));
}

TEST(Home, TheNamePlateGoesWithTheFigure) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  rig.Run(3);
  ASSERT_TRUE(player.client.scene.Find("NamePlate"));
  Press(rig, player, "Help");
  EXPECT_FALSE(player.client.scene.Find("NamePlate"));
}

TEST(Home, LabelsFollowTheDevicesLanguage) {
  Rig rig(GameCatalog());
  struct Case {
    Language language;
    std::string start, coinsPage;
  };
  const Case cases[] = {{Language::Arabic, ShapeArabic("ابدأ"), ShapeArabic("شراء العملات")},
                        {Language::Russian, "СТАРТ", "КУПИТЬ МОНЕТЫ"},
                        {Language::French, "JOUER", "ACHETER DES PIÈCES"}};
  for (const Case& each : cases) {
    const auto speak = [chosen = each.language](Client& client) { client.Get<Device>().language = chosen; };
    ScriptedPlayer& player = EnterLobby(rig, each.start, speak);
    EXPECT_TRUE(player.Sees(each.start));
    Press(rig, player, "Store");
    Press(rig, player, "StoreCoins");
    EXPECT_TRUE(player.Sees(each.coinsPage)) << "a title that the game sets";
  }
}

TEST(Home, TheShopsWordsStandAsWrittenInEveryLanguage) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player =
      EnterLobby(rig, "Ann", [](Client& client) { client.Get<Device>().language = Language::German; });
  Press(rig, player, "Skins");
  EXPECT_TRUE(player.Sees("USE"));
  Press(rig, player, "NextSkin");
  Press(rig, player, "PreviousSkin");
  EXPECT_TRUE(player.Sees("USE"));
  Press(rig, player, "BuyOrUse");
  EXPECT_TRUE(player.CanPress("Start"));
  Press(rig, player, "Weapons");
  EXPECT_TRUE(player.Sees("Waffenstile") && player.Sees("SELECT") && player.Sees("OWNED"));
}

TEST(Home, MusicPlaysAndTheHeapIsTrimmedOnceSettled) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  EXPECT_TRUE(player.client.scene.Find("MusicPlay")->Get<AudioSource>().IsPlaying());
  rig.Run(6);
  EXPECT_EQ(player.client.Get<Device>().memoryReclaims, 1);
}

TEST(Home, TheKeysOpenAndCloseThePrompts) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  Input& keys = player.client.Get<Input>();
  const auto press = [&](InputKey key) {
    keys.Press(key);
    rig.Step();
    keys.Release(key);
    rig.Step();
  };
  press(InputKey::Escape);
  EXPECT_TRUE(player.CanPress("STAY"));
  press(InputKey::Escape);
  EXPECT_TRUE(player.CanPress("STAY")) << "the back key only opens the exit panel";
  Press(rig, player, "STAY");
  Press(rig, player, "Extras");
  Press(rig, player, "Repair");
  press(InputKey::Return);
  EXPECT_FALSE(player.CanPress("BRIGHTEN"));
  EXPECT_TRUE(player.CanPress("Start"));
}

TEST(Home, AnOverlayThatNobodyHidesEndsByItself) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  auto& loading = *player.client.scene.FindFirst<LoadingManager>();
  for (const auto& [start, seconds] :
       {std::pair(&LoadingManager::LoadingStartGame, 3.5), {&LoadingManager::LoadingStartGameForMatch, 99.5}}) {
    (loading.*start)();
    rig.Run(seconds - 0.1);
    EXPECT_FALSE(player.CanPress("Start"));
    rig.Run(0.2);
    EXPECT_TRUE(player.CanPress("Start"));
  }
}

}  // namespace
}  // namespace zd
