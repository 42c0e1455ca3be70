/*
 * Plays the lobby's home screen as a user would, pressing named controls and keys, and checks the
 * pages, prompts, shops, labels and statistics against what the player sees and what the
 * preferences hold. Most tests build their own rig, enter the lobby through EnterLobby, whose
 * optional hook prepares the client's preferences or device, and then alternate presses with steps
 * of simulated time. Because skins, coins and match counts live in the preferences, several tests
 * load the lobby a second time or reopen a page to prove that a result was stored and not merely
 * drawn.
 */
#include <gtest/gtest.h>

#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/models/Items.h"
#include "content/scenes/GameCatalog.h"
#include "frontend/home/LobbyHomeSc.h"
#include "frontend/home/ManState.h"
#include "frontend/home/WeaponStyleManager.h"
#include "frontend/screens/LoadingManager.h"
#include "frontend/screens/SmallScreens.h"
#include "harness/Home.h"
#include "lobby/LobbyPlayer.h"
#include "platform/ads/Ads.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

// Thirteen is one of the two match counts at which the rating prompt appears, so the hook sets it
// to bring up RATE. The same count gives the %65 read from the profile page at the end.
TEST(Home, RatingPaysOnceAndEveryEntryStartsInSquad) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann", [](Client& client) { client.prefs.Set(keys::MatchCounts, 13); });
  Prefs& prefs = player.client.prefs;
  const std::string id = prefs.Get(keys::PlayerID);
  Press(rig, player, "RATE");
  // A new profile holds 100 coins, so a sum of 400 means that rating paid 300.
  EXPECT_TRUE(player.Sees("400"));
  Press(rig, player, "Solo");
  EXPECT_EQ(prefs.Get(keys::ModeGame), "Solo");

  // Loading the lobby again is what shows both rules: the match count is still 13 but the prompt
  // stays away, and the stored Solo choice is replaced by Squad.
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
  // Far more presses than it takes to reach the last skin, so the page must stay on its offer of
  // 30000 for the presses left over.
  for (int i = 0; i < 40; ++i) Press(rig, player, "NextSkin");
  EXPECT_TRUE(player.Sees("30000"));

  Press(rig, player, "ClosePage");
  // The page tries skins on the lobby's own figure. Closing it without a purchase must put skin 0
  // back, or the figure would keep wearing one that is not owned.
  EXPECT_EQ(character.numClothechar, 0);
}

/// Presses and lets go of a key, a frame each.
void Strike(Rig& rig, ScriptedPlayer& player, InputKey key) {
  Input& keys = player.client.Get<Input>();
  keys.Press(key);
  rig.Step();
  keys.Release(key);
  rig.Step();
}

// Each case opens something, presses the back key twice, stays, and closes what it opened, so that
// the next case starts from the bare home screen. The cases share one lobby, and a control left
// open by one would disturb the next.
TEST(Home, TheBackKeyAsksToQuitOverEveryPageAndPromptAndStayLeavesThemAsTheyWere) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  struct Case {
    std::vector<std::string_view> open;
    std::string_view stillThere;  ///< A control of what is open, covered while the exit panel shows.
    std::string_view close;
  };
  const Case cases[] = {{{}, "Start", {}},
                        {{"Skins", "NextSkin"}, "NextSkin", "ClosePage"},
                        {{"Weapons"}, "BuyOrSelect", "ClosePage"},
                        {{"Profile"}, "Close", "Close"},
                        {{"Extras", "Repair"}, "BRIGHTEN", "LATER"},
                        {{"Start"}, "BattleRoyale", "Close"}};
  const Object& exit = *player.client.scene.Find("ControlPanel")->FindChild("Exit");
  EXPECT_EQ(exit.Get<Button>().key, QuitGame::kBackKey) << "the exit button shows the back key";
  const auto& character = player.client.scene.Find("Character")->Get<LobbyPlayer>();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.stillThere);
    for (const std::string_view button : each.open) Press(rig, player, button);
    // Noted after the case's buttons, so the Skins case records the skin being previewed. Closing
    // that page would restore the worn skin, hence an unchanged number later shows that the back
    // key left the page alone.
    const int skin = character.numClothechar;
    Strike(rig, player, InputKey::Escape);
    EXPECT_TRUE(player.CanPress("STAY")) << "the exit panel shows on top";
    EXPECT_FALSE(player.CanPress(each.stillThere)) << "and covers what is open";
    Strike(rig, player, InputKey::Escape);
    EXPECT_TRUE(player.CanPress("STAY")) << "a second press changes nothing";
    Press(rig, player, "STAY");
    EXPECT_TRUE(player.CanPress(each.stillThere)) << "staying leaves what was open";
    EXPECT_EQ(character.numClothechar, skin);
    // The first case opens nothing and so has nothing to close.
    if (!each.close.empty()) Press(rig, player, each.close);
  }
  // The match's loading overlay lasts 99.5 seconds unless something hides it, so it is still up
  // when the key is struck. Quitting has to work even then.
  player.client.scene.FindFirst<LoadingManager>()->LoadingStartGameForMatch();
  rig.Step();
  Strike(rig, player, InputKey::Escape);
  Press(rig, player, "QUIT");
  EXPECT_TRUE(player.client.Get<Device>().quitRequested);
}

// One strike must do one thing: the first closes the advert without also opening the exit panel,
// and the second, with the advert gone, opens the panel.
TEST(Home, AnAdvertsScreenTakesTheBackKeyFromTheGame) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  Advert& video = player.client.Get<Ads>().rewardedVideo;
  player.client.Get<Ads>().Initialize("app");
  video.Load("unit");
  rig.Await(
      "the video", [&] { return video.IsLoaded(); }, 1);
  video.Show();
  rig.Step();
  Strike(rig, player, InputKey::Escape);
  EXPECT_FALSE(player.CanPress("CloseAdvert")) << "the advert closes on its own key";
  EXPECT_FALSE(player.CanPress("STAY"));
  Strike(rig, player, InputKey::Escape);
  EXPECT_TRUE(player.CanPress("STAY"));
}

TEST(Home, SkinsZeroOneAndSixAreOwnedFromTheStartAndTheOthersOfferTheirPrice) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  const auto& character = player.client.scene.Find("Character")->Get<LobbyPlayer>();
  Press(rig, player, "Skins");
  // Walks back to skin 0 so that the loop below can use its index as the skin's number. The limit
  // of 35 keeps a button that does nothing from looping for ever; the assertion below then reports
  // it.
  for (int i = 0; i < 35 && character.numClothechar > 0; ++i) Press(rig, player, "PreviousSkin");
  const std::string_view offers[] = {"USE", "USE", "700", "700", "1500", "1700", "USE", "2000"};
  for (int skin = 0; skin < std::ssize(offers); ++skin) {
    SCOPED_TRACE(skin);
    // Stops the test at once, since from here on every offer would be compared with another
    // skin's.
    ASSERT_EQ(character.numClothechar, skin);
    EXPECT_EQ(character.TextButtonBuy->text, offers[skin]);
    // The coin beside the text belongs to a price, so it is hidden whenever the button says USE.
    EXPECT_EQ(character.ImagecoininTextButtonBuy->IsActiveSelf(), offers[skin] != "USE");
    Press(rig, player, "NextSkin");
  }
}

// Tries to buy skin 2, at 700 coins, first with 100 and then with 800. The refused attempt must
// leave the coins alone, and the purchase must leave 100, store the skin as worn and survive a new
// lobby.
TEST(Home, ABoughtSkinCostsItsPriceOnceAndStaysOwned) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  const Prefs& prefs = player.client.prefs;
  // The lobby's character, in whichever lobby is loaded.
  const auto character = [&]() -> const LobbyPlayer& {
    return player.client.scene.Find("Character")->Get<LobbyPlayer>();
  };
  // Counts two steps from the skin the page opens on, so it reaches skin 2 only while skin 0 is
  // worn. That still holds after the refused purchase, because closing the page restores skin 0.
  const auto offerSkinTwo = [&] {
    Press(rig, player, "Skins");
    for (int i = 0; i < 2; ++i) Press(rig, player, "NextSkin");
  };
  offerSkinTwo();
  Press(rig, player, "BuyOrUse");
  EXPECT_TRUE(player.Sees("BUY COINS"));
  EXPECT_EQ(profile::Coins(prefs), 100) << "too few coins buy nothing";
  Press(rig, player, "ClosePage");

  profile::AddCoins(player.client.prefs, 700);
  offerSkinTwo();
  Press(rig, player, "BuyOrUse");
  EXPECT_EQ(profile::Coins(prefs), 100);
  EXPECT_EQ(prefs.Get(keys::PlayerCharacter), 2);
  // Going one skin on and back makes the page work out its offer afresh, so USE has to come from
  // the record of ownership and not from the text left by the purchase.
  Press(rig, player, "NextSkin");
  Press(rig, player, "PreviousSkin");
  EXPECT_EQ(character().TextButtonBuy->text, "USE") << "owned once bought";
  Press(rig, player, "ClosePage");
  player.client.LoadScene(scenes::kLobby);
  rig.Step();
  AwaitHome(rig, player);
  Press(rig, player, "Skins");
  // The page now opens on the worn skin 2, so one step on and one back end at 2. Had it opened on
  // 0, the same presses would end there.
  Press(rig, player, "NextSkin");
  Press(rig, player, "PreviousSkin");
  EXPECT_EQ(character().numClothechar, 2);
  EXPECT_EQ(character().TextButtonBuy->text, "USE") << "and in the next lobby";
}

TEST(Home, TheExtrasUnfoldAndTheirPanelsOpenAndClose) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  EXPECT_FALSE(player.CanPress("Videos"));
  // In order: unfold the extras, open and dismiss the videos panel, open the repair prompt,
  // brighten the scene, and fold the extras again. The last press is why Videos is out of reach
  // afterwards.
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
  // Opening the help page takes the figure out of view, and its plate must not stay behind over
  // the page.
  EXPECT_FALSE(player.client.scene.Find("NamePlate"));
}

TEST(Home, LabelsFollowTheDevicesLanguage) {
  Rig rig(GameCatalog());
  struct Case {
    Language language;
    std::string start;
  };
  const Case cases[] = {
      {Language::Arabic, ShapeArabic("ابدأ")}, {Language::Russian, "СТАРТ"}, {Language::French, "JOUER"}};
  for (const Case& each : cases) {
    // Runs as EnterLobby's hook, so the language is chosen for each client separately. All three
    // players share one rig, each with a device of its own.
    const auto speak = [chosen = each.language](Client& client) { client.Get<Device>().language = chosen; };
    ScriptedPlayer& player = EnterLobby(rig, each.start, speak);
    EXPECT_TRUE(player.Sees(each.start));
    Press(rig, player, "Store");
    Press(rig, player, "StoreCoins");
    EXPECT_TRUE(player.Sees("BUY COINS")) << "a title that the game sets stands as it is";
  }
}

// With the device in German, shop words such as SKIN, USE and SELECT must still read in English,
// both when a page opens and after browsing has set the button's text again.
TEST(Home, TheShopsWordsAndTitlesStandAsWrittenInEveryLanguage) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player =
      EnterLobby(rig, "Ann", [](Client& client) { client.Get<Device>().language = Language::German; });
  Press(rig, player, "Skins");
  EXPECT_TRUE(player.Sees("SKIN") && player.Sees("USE"));
  EXPECT_TRUE(player.Sees("Ann")) << "the name table stays on the pages";
  Press(rig, player, "NextSkin");
  Press(rig, player, "PreviousSkin");
  EXPECT_TRUE(player.Sees("USE"));
  // The skin shown is already owned, so the press costs nothing and closes the page, which is why
  // Start can be pressed again.
  Press(rig, player, "BuyOrUse");
  EXPECT_TRUE(player.CanPress("Start")) << "USE puts the skin on";
  Press(rig, player, "Weapons");
  EXPECT_TRUE(player.Sees("Weapon Styles") && player.Sees("SELECT") && player.Sees("OWNED"));
}

TEST(Home, MusicPlaysAndTheHeapIsTrimmedOnceSettled) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  EXPECT_TRUE(player.client.scene.Find("MusicPlay")->Get<AudioSource>().IsPlaying());
  rig.Run(6);
  // Exactly one: the trim must have happened within the six seconds and must not repeat on later
  // frames.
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
  // Return dismisses the prompt without a press on LATER, and home is usable again.
  press(InputKey::Return);
  EXPECT_FALSE(player.CanPress("BRIGHTEN"));
  EXPECT_TRUE(player.CanPress("Start"));
}

// Starts each overlay through a pointer to its method, as the two differ only in duration and in
// how the bar fills. Nobody hides them, so the controls must come back through the overlay's own
// time limit.
TEST(Home, AnOverlayFillsItsBarAndEndsByItselfIfNobodyHidesIt) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  auto& loading = *player.client.scene.FindFirst<LoadingManager>();
  struct Case {
    void (LoadingManager::*start)();
    double seconds;
    float firstFill, fillPerSecond;
  };
  for (const Case& each : {Case{&LoadingManager::LoadingStartGame, 3.5, 0, 0.25f},
                           Case{&LoadingManager::LoadingStartGameForMatch, 99.5, 0.5f, 1 / 70.0f}}) {
    SCOPED_TRACE(each.seconds);
    (loading.*each.start)();
    const double started = rig.Now();
    rig.Run(1);
    // After one second the short overlay stands near 0 + 0.25 = 0.25 and the match's near 0.5 +
    // 1/70 = 0.514. The rig's clock supplies the elapsed time, since a run is made of whole frames
    // and need not last exactly a second.
    EXPECT_NEAR(loading.scroolmove->fillAmount, each.firstFill + each.fillPerSecond * (rig.Now() - started), 0.002);
    // Together with the first second this stops 0.1 seconds before the limit, at 3.4 for the short
    // overlay, and the next run ends 0.1 seconds after it.
    rig.Run(each.seconds - 1.1);
    EXPECT_FALSE(player.CanPress("Start"));
    rig.Run(0.2);
    EXPECT_TRUE(player.CanPress("Start"));
  }
}

TEST(Profile, TheLevelIsHalfTheMatchesAndAtLeastOne) {
  Prefs prefs;
  EXPECT_EQ(profile::Level(prefs), 1) << "a fresh profile counts two matches";
  // Halves are cut off: 3 matches give 1, 13 give 6 and 121 give 60. Zero and negative counts are
  // raised to level 1.
  for (const auto& [matches, level] : {std::pair(-3, 1), {0, 1}, {1, 1}, {3, 1}, {4, 2}, {13, 6}, {121, 60}}) {
    prefs.Set(keys::MatchCounts, matches);
    EXPECT_EQ(profile::Level(prefs), level) << matches;
  }
}

// Asks at exactly 4 and 13 matches, not from those counts on: 5 and 14 bring no prompt. The last
// case repeats 4 with the rated mark set, which silences it.
TEST(Home, TheRatingPromptAsksAtFourAndThirteenMatchesUntilRated) {
  Rig rig(GameCatalog());
  const std::tuple<int, bool, bool> cases[] = {{3, false, false}, {4, false, true},   {5, false, false},
                                               {13, false, true}, {14, false, false}, {4, true, false}};
  int player = 0;
  for (const auto& [matches, rated, asked] : cases) {
    const auto record = [&](Client& client) {
      client.prefs.Set(keys::MatchCounts, matches);
      if (rated) client.prefs.Set(keys::UserRated, 1);
    };
    EXPECT_EQ(EnterLobby(rig, fmt::format("P{}", ++player), record).CanPress("RATE"), asked) << matches;
  }
}

TEST(Home, TheProfileAndTheStatisticsPageShowTheRecord) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann", [](Client& client) {
    for (const auto& [key, value] :
         {std::pair(keys::PlayerKills, 7), {keys::PointsPlayer, 42}, {keys::PlayerWins, 2}, {keys::PlayerLosses, 3}})
      client.prefs.Set(key, value);
  });
  const Scene& scene = player.client.scene;
  const auto& home = *scene.FindFirst<LobbyHomeSc>();
  EXPECT_EQ(home.playerkills->text, "Kills : <color=#F8FF81FF>7</color>");
  EXPECT_EQ(home.playerScore->text, "Score : <color=#F8FF81FF>42</color>");
  // No match count is stored here, so the level comes from the default of two matches. The
  // statistics page starts from zero instead, as the next checks show.
  EXPECT_EQ(home.LevelPlayer->text, "1");

  Press(rig, player, "Profile");
  auto& page = *scene.FindFirst<ManState>();
  EXPECT_EQ(page.MatchCount->text, "0") << "the page counts from nothing";
  EXPECT_EQ(page.TeamWork->text, "%-");
  // Three labels joined in one comparison: 7 kills, 2 wins, 3 losses.
  EXPECT_EQ(page.KillsText->text + page.WinsText->text + page.LossesText->text, "723");
  // In this order, since a count past the bands leaves the text that was there.
  for (const auto& [matches, teamWork] : {std::pair(1, "%52"),
                                          {10, "%52"},
                                          {11, "%65"},
                                          {30, "%65"},
                                          {31, "%75"},
                                          {60, "%75"},
                                          {61, "%85"},
                                          {91, "%92"},
                                          {120, "%92"},
                                          {121, "%92"},
                                          {-1, "%92"},
                                          {90, "%85"}}) {
    player.client.prefs.Set(keys::MatchCounts, matches);
    // Reads the preferences again at each call, so the page need not be closed and reopened
    // between counts.
    page.ShowStaticPlayer();
    EXPECT_EQ(page.TeamWork->text, teamWork) << matches;
  }
  player.client.prefs.Set(keys::MatchCounts, 120);
  // The rank is drawn anew at each call. Three hundred draws at 120 matches must reach both ends
  // of the range, 18800 and 18889, and go past neither.
  std::set<int> ranks;
  for (int i = 0; i < 300; ++i) {
    page.ShowStaticPlayer();
    ranks.insert(std::stoi(page.Rank->text));
  }
  EXPECT_EQ(*ranks.begin(), 18800);
  EXPECT_EQ(*ranks.rbegin(), 18889);
}

// Follows 500 coins through the shop: skin 2 takes them all, switching between owned skins costs
// nothing, and skin 3 at 1000 is refused. Skin 1 counts as owned although the hook records only
// that it is worn.
TEST(Home, ABoughtWeaponSkinIsWornAndEveryTileShowsWhetherItIsOwned) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann", [](Client& client) {
    client.prefs.Set(keys::PlayerCoins, 500);
    client.prefs.Set(keys::PlayerWeaponStyle, 1);  // and no record of owning it
  });
  const Scene& scene = player.client.scene;
  const auto priceOf = [&](int skin) {
    return scene.Find(fmt::format("Style{}", skin))->Get<PressSytleWeapon>().PriceText->text;
  };
  Press(rig, player, "Weapons");
  const auto& shop = *scene.FindFirst<WeaponStyleManager>();
  // Joins the button's word and its price, so one comparison catches a mismatch between the two.
  const auto offer = [&] { return shop.TextButton->text + " " + shop.TextpriceButton->text; };
  EXPECT_EQ(priceOf(1), "OWNED") << "a free skin";
  EXPECT_EQ(priceOf(2), "500");
  Press(rig, player, "Style2");
  EXPECT_EQ(offer(), "BUY 500");
  Press(rig, player, "BuyOrSelect");
  const Prefs& prefs = player.client.prefs;
  EXPECT_EQ(profile::Coins(prefs), 0);
  EXPECT_EQ(prefs.Get(keys::PlayerWeaponStyle), 2) << "bought means worn";
  EXPECT_EQ(offer(), "SELECT OWNED");
  EXPECT_EQ(priceOf(2), "OWNED");
  EXPECT_EQ(priceOf(3), "1000");

  // Pressed without opening the shop again: a purchase leaves the shop open, whereas choosing an
  // owned skin closes it.
  Press(rig, player, "Style1");
  Press(rig, player, "BuyOrSelect");
  EXPECT_EQ(prefs.Get(keys::PlayerWeaponStyle), 1) << "an owned skin is chosen";
  EXPECT_TRUE(player.CanPress("Start")) << "and the shop is left";
  Press(rig, player, "Weapons");
  Press(rig, player, "Style2");
  Press(rig, player, "BuyOrSelect");
  EXPECT_EQ(prefs.Get(keys::PlayerWeaponStyle), 2);
  EXPECT_EQ(profile::Coins(prefs), 0) << "for nothing";

  Press(rig, player, "Weapons");
  EXPECT_EQ(offer(), "SELECT OWNED");
  // Styles are numbered from 1 and the materials from 0, so entry 0 is Style1 although Style2 is
  // the one worn.
  EXPECT_EQ(shop.Weapon->materials, std::vector{WeaponSkins()[0]}) << "a choice takes the preview back to the first";
  Press(rig, player, "Style3");
  Press(rig, player, "BuyOrSelect");
  EXPECT_EQ(prefs.Get(keys::PlayerWeaponStyle), 2) << "too few coins";
  EXPECT_TRUE(player.Sees("BUY COINS"));
  Press(rig, player, "ClosePage");
  Press(rig, player, "Weapons");
  // A refused purchase differs from a choice: the preview stays on Style3, even after the coin
  // page has been closed.
  EXPECT_EQ(offer(), "BUY 1000") << "the shop opens again on the skin last previewed";
  EXPECT_EQ(shop.Weapon->materials, std::vector{WeaponSkins()[2]});
}

TEST(Home, TheSmallScreensKeepTheirTimesAndColours) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  Press(rig, player, "Store");
  Press(rig, player, "StoreCoins");
  Press(rig, player, "CoinPacks");
  EXPECT_TRUE(player.Sees("Coming soon"));
  // The notice must last beyond 1.8 seconds and be gone by about 2.
  rig.Run(1.8);
  EXPECT_TRUE(player.Sees("Coming soon"));
  rig.Run(0.2);
  EXPECT_FALSE(player.Sees("Coming soon"));
  player.client.LoadScene(scenes::kLobby);
  AwaitHome(rig, player);

  Press(rig, player, "Help");
  Press(rig, player, "ROOMS");
  const auto& tutorial = *player.client.scene.FindFirst<TutMan>();
  // ROOMS is the tab at index 1. Checking the others too proves that just one label is yellow and
  // just one panel is open.
  for (std::size_t tab = 0; tab < tutorial.tabs.size(); ++tab) {
    EXPECT_EQ(tutorial.tabs[tab].label->color, tab == 1 ? Rgb(0xFFFF00) : kWhite) << tab;
    EXPECT_EQ(tutorial.tabs[tab].tool->IsActive(), tab == 1) << tab;
  }
}

TEST(Home, TheDevelopersCounterOpensAtTheEleventhTap) {
  Rig rig(GameCatalog());
  ScriptedPlayer& player = EnterLobby(rig, "Ann");
  const Object& counters = *player.client.scene.Named("Counters").front();
  // Ten taps must leave the counters hidden; the one after the loop opens them.
  for (int tap = 1; tap <= 10; ++tap) Press(rig, player, "ShowState");
  EXPECT_FALSE(counters.IsActive());
  Press(rig, player, "ShowState");
  rig.Run(1.5);
  EXPECT_TRUE(counters.IsActive());
  EXPECT_EQ(player.client.prefs.Get(keys::MaxBest), 1);
  EXPECT_TRUE(player.Sees("Best: 1") && player.Sees("( Players Online: 1 )    ///  0 In Room , /// 1 In Lobby"));
  const int framesPerSecond = std::stoi(counters.FindChild("FrameRate")->Get<Label>().text);
  // The rig runs at 50 frames a second, and a count taken over a stretch of frames may come out
  // one short.
  EXPECT_TRUE(framesPerSecond == 49 || framesPerSecond == 50) << framesPerSecond;
}

}  // namespace
}  // namespace zd
