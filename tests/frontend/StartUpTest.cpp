/*
 * Takes a client from the start scene or a first lobby visit to the home screen, while a simulated
 * web server fails, lies or answers well. The fixture prepares a known player, Ann; tests for
 * newcomers clear the preferences first, which brings up the sign-up. Failures are caused by
 * stopping the server, shortening downloads or altering replies, and the outcome is read from the
 * panels shown, the stored keys and the number of requests the server received. Further tests
 * check pure functions directly: the size display, the configuration record, the nickname rules
 * and the quality levels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/Expansion.h"
#include "common/Keys.h"
#include "common/Scenes.h"
#include "common/Tags.h"
#include "content/scenes/GameCatalog.h"
#include "frontend/home/LobbyHomeSc.h"
#include "frontend/screens/SmallScreens.h"
#include "frontend/startup/ServerConfig.h"
#include "frontend/startup/SignUp.h"
#include "frontend/startup/StartLoading.h"
#include "frontend/startup/StartScaneSetting.h"
#include "harness/Home.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "platform/ui/Label.h"
#include "world/NameScript.h"

namespace zd {
namespace {

class StartUp : public testing::Test {
 protected:
  // These tests break downloads on purpose, so this logged error has to be allowed. The rig
  // already exists here, as members are built before the constructor's body runs.
  StartUp() { rig.AllowErrors("download failed"); }

  void AwaitRetry() {
    rig.Await(
        "the error panel", [&] { return player.CanPress("RETRY"); }, 20);
  }
  // Takes the client as an argument because a relaunch hands back a client to use from then on,
  // which the fixture's own reference does not follow.
  void AwaitLobby(Client& of) {
    rig.Await(
        "the lobby", [&] { return of.scene.Index() == scenes::kLobby; }, 30);
  }
  /// Changes the replies to the requests that hold `part`.
  void Tamper(std::string_view part, web::Response response) {
    // There is one slot for altering replies, so each call replaces the one before. The lambda
    // copies the view and not its characters, so the text passed as the part must outlive the
    // tampering, as literals and constants do.
    rig.Web().tamper = [=](std::string_view target, web::Response& reply) {
      if (target.find(part) != target.npos) reply = response;
    };
  }

  Rig rig{GameCatalog()};
  Client& client = AddPlayer(rig, "Ann");
  ScriptedPlayer& player = PlayerOf(client);
};

TEST_F(StartUp, EveryFailedDownloadShowsThePanelAndIsNeverMarkedComplete) {
  // Four ways to fail: no server, half a file, a reply whose text is a local file address, and a
  // complete file with the wrong content.
  const std::function<void()> troubles[] = {[&] { rig.Web().Stop(); }, [&] { rig.Web().downloadShare = 0.5f; },
                                            [&] { Tamper("/1", {.text = "file:///etc/hostname"}); },
                                            [&] { Tamper(".obb", {.text = "Zandrift 00\nrubbish"}); }};
  client.LoadScene(scenes::kStart);
  rig.Step();
  // Set on the loaded scene's object, so the scene has to be loaded and stepped first. It decides
  // which address a retry uses, checked at the end by the absence of requests for the ordinary
  // one.
  client.scene.FindFirst<StartLoading>()->IsItForGalaxyStore = true;
  for (const auto& trouble : troubles) {
    trouble();
    // The first trouble strikes while the first download is under way, with no panel yet. The
    // later ones need a retry to start a new attempt.
    if (player.CanPress("RETRY")) Press(rig, player, "RETRY");
    AwaitRetry();
    rig.Run(10);
    EXPECT_FALSE(client.prefs.Has(keys::IsDownloadedObbVer(1)));
    // Each trouble alters one of three settings. Resetting all of them gives the next attempt a
    // healthy server apart from its own trouble.
    rig.Web().Restart();
    rig.Web().downloadShare = 1;
    rig.Web().tamper = nullptr;
  }
  Press(rig, player, "RETRY");
  AwaitHome(rig, player);
  EXPECT_EQ(rig.Web().TimesAsked("/game/1.php"), 0) << "a variant build retries with its own address";
}

TEST_F(StartUp, AFileDamagedLaterIsFetchedAgainAndThePreviousVersionsIsDeleted) {
  const auto file = StartLoading::PathObbFile(client.Get<Device>(), 1);
  const auto previous = StartLoading::PathObbFile(client.Get<Device>(), 0);
  client.LoadScene(scenes::kStart);
  AwaitLobby(client);
  std::ofstream(previous) << "old";
  // Opening for both reading and writing keeps the existing content, so only a few bytes change.
  // The damage must then be found by checking the content, not by the file being missing.
  std::fstream(file, std::ios::in | std::ios::out).seekp(100'000) << "damage";
  AwaitLobby(rig.Relaunch(client));
  // One download for each launch; the second happens only because the stored file no longer
  // passes.
  EXPECT_EQ(rig.Web().TimesAsked(".obb"), 2);
  EXPECT_TRUE(Expansion::Read(file));
  EXPECT_FALSE(exists(previous));
}

TEST(Download, ItsCountIsWrittenTwiceASecondFrom2500MegabytesAndOnceBelow) {
  for (const auto& [megabytes, period] : {std::pair{2500, 0.5}, {2499, 1.0}}) {
    SCOPED_TRACE(megabytes);
    Rig rig(GameCatalog());
    Client& client = AddPlayer(rig, "Ann");
    client.Get<Device>().memoryMegabytes = megabytes;
    client.LoadScene(scenes::kStart);
    rig.Step();
    const Label& status = *client.scene.FindFirst<StartLoading>()->ProgressMBdownloader;
    std::vector<double> counts;
    std::string shown = status.text;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          // Comes first because the label belongs to the start scene and must not be read once
          // that scene has been left.
          if (client.scene.Index() != scenes::kStart) return true;
          // Notes the moment whenever the text changes to a count. Other messages shown by the
          // same label are passed over.
          if (status.text != shown && status.text.find("MB / ") != std::string::npos) counts.push_back(rig.Now());
          shown = status.text;
          return false;
        },
        40));
    // Three moments give at least two gaps to measure. The tolerance of 0.05 seconds covers the
    // rig's frames of 0.02.
    ASSERT_GE(counts.size(), 3u);
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_NEAR(counts[i] - counts[i - 1], period, 0.05);
  }
}

TEST(Download, ItsSizeIsShownInMegabytesOfAThousandKilobytesOfAThousandBytes) {
  // One decimal is kept, and an exact half goes to the even digit: 1'050'000 shows 1, while
  // 1'150'000 and 1'250'000 both show 1.2.
  for (const auto& [bytes, shown] : {std::pair<std::uint64_t, std::string_view>{0, "0"},
                                     {49'999, "0"},
                                     {99'999, "0.1"},
                                     {1'000'000, "1"},
                                     {1'049'999, "1"},
                                     {1'050'000, "1"},
                                     {1'150'000, "1.2"},
                                     {1'250'000, "1.2"},
                                     {1'999'999, "2"},
                                     {97'500'000, "97.5"},
                                     {97'549'999, "97.5"}}) {
    EXPECT_EQ(fmt::format("{}", StartLoading::Megabytes(bytes)), shown) << bytes;
  }
}

TEST_F(StartUp, FourFailuresShowThePanelAndALaterEntryAsksForNothing) {
  // The failing reply carries a well-formed record, so only its status of 500 can keep it from
  // being stored.
  Tamper(web::kDataTwo, {500, rig.Web().Config().Record()});
  client.LoadScene(scenes::kLobby);
  AwaitRetry();
  EXPECT_EQ(rig.Web().TimesAsked(web::kDataTwo), 4);
  EXPECT_FALSE(client.prefs.Has(keys::DamageFloat)) << "an error page is not read";

  rig.Web().tamper = nullptr;
  rig.Web().Config().damage = 0.25f;
  Press(rig, player, "RETRY");
  AwaitHome(rig, player);
  EXPECT_EQ(client.prefs.Get(keys::DamageFloat), 0.25f);

  client.LoadScene(scenes::kLobby);
  rig.Step();
  AwaitHome(rig, player);
  // Four failures and the successful retry. Entering the lobby again adds none, because the
  // configuration is already held.
  EXPECT_EQ(rig.Web().TimesAsked(web::kDataTwo), 5);
  client.LoadScene(scenes::kBackToHunters);
  rig.Step();
  const auto& names = client.scene.FindWithTag(tags::kBotNames)->Get<NameScript>().FetchNames;
  ASSERT_EQ(names.size(), NameScript::kSlots);
  EXPECT_EQ(names.front(), "Ann");
}

TEST_F(StartUp, TheConfigurationAndTheNamesShareFourTries) {
  int configurationsRefused = 0;
  rig.Web().tamper = [&](std::string_view target, web::Response& reply) {
    // The count rises only for configuration requests, as the right side of the condition is
    // skipped for others. Three are refused and the fourth passes, which leaves the names a single
    // try, and that is refused too.
    const bool refused = target.find(web::kGetName) != target.npos ||
                         (target.find(web::kDataTwo) != target.npos && configurationsRefused++ < 3);
    if (refused) reply = {500, "busy"};
  };
  client.LoadScene(scenes::kLobby);
  AwaitRetry();
  EXPECT_EQ(rig.Web().TimesAsked(web::kDataTwo), 4);
  EXPECT_EQ(rig.Web().TimesAsked(web::kGetName), 1) << "the names get the last try";
}

TEST_F(StartUp, TheBotsNamesLeaveOutThoseThatCouldNotTravel) {
  // The reply holds a name with blanks before it, one of 300 letters, one that is not valid UTF-8,
  // a good one and an empty end. The blanks are trimmed, and only Ann and Bo remain.
  Tamper(web::kGetName, {.text = "  Ann❂" + std::string(300, 'w') + "❂\xff\xfe❂Bo❂"});
  client.LoadScene(scenes::kLobby);
  AwaitHome(rig, player);
  client.LoadScene(scenes::kBackToHunters);
  rig.Step();
  const auto& names = client.scene.FindWithTag(tags::kBotNames)->Get<NameScript>().FetchNames;
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo"}));
}

TEST_F(StartUp, AnOldVersionIsSentToTheUpdateAddressAndStoresNothingElse) {
  std::string opened;
  client.Get<Device>().browser = [&](const std::string& address) { opened = address; };
  rig.Web().Config().minimumVersion = 2;
  rig.Web().Config().updateAddress = "https://store.test/app";
  client.LoadScene(scenes::kLobby);
  Press(rig, player, "UPDATE");
  EXPECT_EQ(opened, "https://store.test/app");
  EXPECT_FALSE(client.prefs.Has(keys::DamageFloat));
  EXPECT_FALSE(player.CanPress("Start"));

  Client& updated = rig.Relaunch(client);
  // Raised before the relaunched client reaches the version check. A version equal to the minimum
  // is enough.
  updated.Get<Device>().appVersion = "2";
  AwaitHome(rig, PlayerOf(updated));
}

TEST_F(StartUp, AFailedNameCheckAllowsAnotherTryAndTwoTapsAskOnce) {
  client.prefs = {};
  client.LoadScene(scenes::kLobby);
  Press(rig, player, "Nickname");
  player.Type("Bo");
  rig.Web().Stop();
  Press(rig, player, "SIGN UP");
  AwaitText(rig, player, "Error Connection, Try Again!");
  rig.Web().Restart();
  Press(rig, player, "Nickname");
  player.Type("Cy");
  rig.Step();
  // Two taps in direct succession, the second while the first one's check is still unanswered. It
  // must not send another request.
  player.Tap("SIGN UP");
  player.Tap("SIGN UP");
  AwaitHome(rig, player);
  EXPECT_EQ(client.prefs.Get(keys::PlayerName), "Cy");
  EXPECT_EQ(rig.Web().TimesAsked(web::kCheckName), 1);
  // The registration is also sent once. Its text values travel in double quotes, written as %22 in
  // the address.
  EXPECT_EQ(rig.Web().TimesAsked("?name=%22Cy%22&gender=%22Male%22&ram=%224096%22&version=%221%22&cloth=6"), 1);
}

TEST_F(StartUp, TheNameCheckCountsANameFreeOnlyByNewWithUpToTwoBlanksBefore) {
  for (const auto& [reply, free] : {std::pair{"new", true},
                                    {" new", true},
                                    {"  new", true},
                                    {"   new", false},
                                    {"new ", false},
                                    {"new\n", false},
                                    {"taken", false}}) {
    SCOPED_TRACE(testing::PrintToString(std::string(reply)));
    // An accepted name turns the client into a known player, so every round has to begin with
    // empty preferences to see the sign-up again.
    client.prefs = {};
    client.LoadScene(scenes::kLobby);
    rig.Step();
    Press(rig, player, "Nickname");
    player.Type("Bo");
    Tamper(web::kCheckName, {.text = reply});
    Press(rig, player, "SIGN UP");
    rig.Run(2);
    EXPECT_EQ(player.Sees("Nickname Has Taken!"), !free);
    // The empty default covers refused rounds, in which no name has been stored.
    EXPECT_EQ(client.prefs.Get(keys::PlayerName, std::string()) == "Bo", free);
  }
}

// Reaches the exit panel in two ways, by the back key over the open sign-up and by closing the
// sign-up. STAY must lead back to the sign-up both times, since there is no named player to take
// home.
TEST_F(StartUp, StayingAfterClosingTheSignUpLeadsBackToItNotHome) {
  client.prefs = {};
  client.LoadScene(scenes::kLobby);
  Press(rig, player, "Nickname");
  Input& keys = client.Get<Input>();
  keys.Press(QuitGame::kBackKey);
  rig.Step();
  keys.Release(QuitGame::kBackKey);
  Press(rig, player, "STAY");
  EXPECT_TRUE(player.CanPress("SIGN UP")) << "the back key asks over the sign-up, which stays";
  Press(rig, player, "Close");
  Press(rig, player, "STAY");
  rig.Run(2);
  Press(rig, player, "Nickname");
  player.Type("Bo");
  Press(rig, player, "SIGN UP");
  AwaitHome(rig, player);
  EXPECT_EQ(client.prefs.Get(keys::PlayerName), "Bo");
}

TEST_F(StartUp, ASignUpMeasuresTheFrameRateForSixSecondsAndChoosesTheQuality) {
  client.prefs = {};
  client.LoadScene(scenes::kLobby);
  Press(rig, player, "Nickname");
  player.Type("Newcomer");
  Press(rig, player, "SIGN UP");
  rig.Await(
      "the nickname taken", [&] { return client.prefs.Has(keys::IsFirstOpen); }, 10);
  // Gone once the lobby is loaded again.
  const Handle<StartScaneSetting> signUp = client.scene.FindFirst<StartScaneSetting>();
  // Stops just short of six seconds, when no quality may be stored yet; the next 0.1 seconds cross
  // the mark.
  rig.Run(6 - 0.05);
  EXPECT_TRUE(signUp) << "still measuring";
  EXPECT_FALSE(client.prefs.Has(keys::Quality));
  rig.Run(0.1);
  EXPECT_FALSE(signUp) << "the lobby again, as a known player";
  EXPECT_EQ(client.prefs.Get(keys::Quality), "High") << "at the rig's 50 frames a second";
  EXPECT_EQ(client.Get<Quality>().level, Quality::kHigh);
}

TEST_F(StartUp, TheQualityFollowsTheAverageOfTheSixSecondsMeasured) {
  struct Case {
    std::array<int, 6> framesPerSecond;  ///< In each second of the measure.
    std::string_view quality;
  };
  // The first two cases average (3 × 60 + 3 × 22) / 6 = 41, above the 30 where Medium ends. Having
  // both orders rules out a choice made from the first or the last second alone.
  const Case cases[] = {{{60, 60, 60, 22, 22, 22}, "High"},
                        {{22, 22, 22, 60, 60, 60}, "High"},
                        {{25, 25, 25, 25, 25, 25}, "Medium"},
                        {{15, 15, 15, 15, 15, 15}, "Low"}};
  int signUps = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.quality);
    client.prefs = {};
    client.LoadScene(scenes::kLobby);
    Press(rig, player, "Nickname");
    player.Type(fmt::format("Newcomer{}", ++signUps));
    Press(rig, player, "SIGN UP");
    rig.Await(
        "the nickname taken", [&] { return client.prefs.Has(keys::IsFirstOpen); }, 10);
    // The device alone, at its own pace.
    for (const int rate : each.framesPerSecond) {
      for (int frame = 0; frame < rate; ++frame) client.Tick(1.0f / rate);
    }
    // Adding up many rounded fractions may fall just short of six seconds, so one more frame makes
    // sure the measure ends.
    client.Tick(1.0f / each.framesPerSecond.back());
    EXPECT_EQ(client.prefs.Get(keys::Quality), each.quality);
  }
}

TEST_F(StartUp, TheSignUpButtonRefusesAnEmptyNameAndTheFieldHoldsWhatTheServerTakes) {
  client.prefs = {};
  client.LoadScene(scenes::kLobby);
  Press(rig, player, "SIGN UP");
  AwaitText(rig, player, "NickName Can't Be Empty!");
  EXPECT_EQ(rig.Web().TimesAsked(web::kCheckName), 0);
  rig.Run(3.3);
  // The message lasts 3.5 seconds, so it is checked shortly before and just after that time.
  EXPECT_TRUE(player.Sees("NickName Can't Be Empty!"));
  rig.Run(0.2);
  EXPECT_FALSE(player.Sees("NickName Can't Be Empty!"));

  const std::string longest(web::kLongestName, 'n');
  Press(rig, player, "Nickname");
  // Three letters more than the limit; the field drops them, and the stored name is exactly the
  // longest allowed.
  player.Type(longest + "xyz");
  Press(rig, player, "SIGN UP");
  AwaitHome(rig, player);
  EXPECT_EQ(client.prefs.Get(keys::PlayerName), longest);
}

TEST(ServerConfig, OnlyFourteenSoundFieldsAreARecord) {
  // Holds twelve fields and starts with a separator, so a number before it and one after it make
  // the fourteen that a record needs.
  const std::string middle = "✢60✢2✢0.4✢1✢v✢app✢i✢b✢url✢0.2✢60✢9";
  // Blanks around the record, a plus sign and the final line break are all accepted.
  const auto config = ServerConfig::Parse(" +23 " + middle + "✢8\n");
  ASSERT_TRUE(config);
  Prefs prefs;
  config->Store(prefs);
  EXPECT_EQ(config->Version, 23);
  EXPECT_EQ(prefs.Get(keys::ADvideoEsmID), "app");
  EXPECT_EQ(prefs.Get(keys::DamageBotFloat), 0.2f);
  EXPECT_EQ(prefs.Get(keys::SendRateOnSerializeNumber), 8);
  // A health of 1e38 is a number, but none that a player's copies could be told.
  const std::string hugeHealth = "✢60✢2✢0.4✢1e38✢v✢app✢i✢b✢url✢0.2✢60✢9";
  // In turn: thirteen fields, fifteen, a fraction where a whole number belongs, a version that is
  // no number, the excessive health and an empty text.
  for (const std::string& bad : {"23" + middle, "23" + middle + "✢8✢", "23" + middle + "✢8.5", "x" + middle + "✢8",
                                 "23" + hugeHealth + "✢8", std::string()}) {
    EXPECT_FALSE(ServerConfig::Parse(bad)) << bad;
  }
}

TEST(SignUp, LocalChecksOfANickname) {
  struct Case {
    const char* nickname;
    std::string_view message;
    bool clears;
    float seconds;
  };
  const Case cases[] = {{"ADMIN", "Try", true, 3.5f},
                        {"admin1", ""},
                        {"xFuck[", "Try", true, 3.5f},
                        {"FUCK", ""},
                        {"", "Nic", true, 3.5f},
                        {"         ", "Nic", true, 3.5f},
                        {"          ", ""},
                        {"من؟", "Not", false, 3},
                        {"a.b", "Not", false, 3},
                        {"سلام", ""}};
  for (const Case& c : cases) {
    // An accepted nickname yields no refusal, so an empty one stands in. It matches the cases that
    // leave out their last members, which are then false and 0.
    const NicknameRefusal refusal = RefuseNickname(c.nickname).value_or(NicknameRefusal{});
    // Three letters are enough to tell the messages apart.
    EXPECT_EQ(refusal.message.substr(0, 3), c.message) << c.nickname;
    EXPECT_EQ(refusal.clearsField, c.clears) << c.nickname;
    EXPECT_EQ(refusal.seconds, c.seconds) << c.nickname;
  }
}

TEST(SignUp, EveryFrameRateGetsAQuality) {
  // The bounds belong to the lower level: up to 20 is 1, from 21 to 30 is 2, and everything above
  // is 3. A rate of 0 still gets a level.
  for (const auto& [rate, level] : {std::pair(0, 1), {20, 1}, {21, 2}, {30, 2}, {31, 3}, {1001, 3}}) {
    EXPECT_EQ(QualityForFrameRate(rate), level) << rate;
  }
}

}  // namespace
}  // namespace zd
