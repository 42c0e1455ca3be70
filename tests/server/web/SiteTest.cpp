/*
 * Puts requests straight to the site, without a server or socket, and compares the text that game
 * clients would read. In those replies ✢ divides the fields of a record and ❂ ends it, which is
 * why neither may appear in what a player supplies. The fixture signs up five players, and its
 * helpers wrap one script each, so that a test reads as a sequence of who does what. Time is a
 * plain number that a test moves by hand, which lets it stand exactly on either side of a limit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "harness/TemporaryFolder.h"
#include "server/web/Site.h"

namespace zd::web {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Query = std::vector<std::pair<std::string, std::string>>;

// Some scripts expect their text values inside quotation marks, and refuse them bare.
std::string Quoted(const std::string& text) { return '"' + text + '"'; }

class SiteTest : public testing::Test {
 protected:
  // Each player also asks once where he is, so that everyone starts out as master of a party of
  // his own.
  SiteTest() {
    for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed"}) {
      SignUp(name);
      WhereAmI(name);
    }
  }

  Response Get(std::string_view target) { return site.Answer("http://host", target, now); }
  // Gives the text of a good reply, or else the status in digits, so that an unexpected refusal
  // shows up in the comparison as, say, "400".
  std::string Ask(std::string_view path, const Query& query = {}) {
    std::string target = std::string(path) + "?";
    for (const auto& [key, value] : query) target += key + "=" + PercentEncode(value) + "&";
    const Response response = Get(target);
    return response.status == 200 ? response.text : std::to_string(response.status);
  }

  std::string SignUp(const std::string& name, const std::string& cloth = "6") {
    return Ask(kWriteNewPlayerNew, {{"name", Quoted(name)},
                                    {"gender", Quoted("Male")},
                                    {"ram", Quoted("4096")},
                                    {"version", Quoted("1")},
                                    {"cloth", cloth}});
  }
  std::string Id(const std::string& name) { return Ask(kGetId, {{"id", name}}); }
  std::string Friends(const std::string& name) { return Ask(kGetFriends, {{"id", Id(name)}}); }
  std::string Requests(const std::string& name) { return Ask(kGetRequest, {{"id", Id(name)}}); }
  // The sender goes by id and the receiver by name. Decide below is the other way round: the one
  // who decides is the id.
  void Befriend(const std::string& from, const std::string& to) { Ask(kSendRequest, {{"from", Id(from)}, {"to", to}}); }
  void Decide(std::string_view script, const std::string& who, const std::string& about) {
    Ask(script, {{"from", about}, {"to", Id(who)}});
  }

  std::string WhereAmI(const std::string& name) {
    return Ask(kCheckIfIAmInLobbyOrCreate, {{"me", name}, {"another", "x"}});
  }
  // The master is given by name and the one who asks by id; Accept swaps the two.
  std::string AskToJoin(const std::string& who, const std::string& master) {
    return Ask(kRequestJoinLobby, {{"id", master}, {"me", Id(who)}});
  }
  void Accept(const std::string& master, const std::string& who) {
    Ask(kAcceptLobbyRequest, {{"from", who}, {"id", Id(master)}, {"namee", master}});
  }
  // Asks first, since accepting somebody who has not asked does nothing.
  void Join(const std::string& who, const std::string& master) { AskToJoin(who, master), Accept(master, who); }
  std::string Verdict(const std::string& who) { return Ask(kCheckMyRequsetJoin, {{"me", Id(who)}, {"mename", who}}); }
  std::string PartyOf(const std::string& who, const std::string& master) {
    return Ask(kCheckLobbyFriend, {{"id", who}, {"master", master}});
  }

  double now = 1000;
  // Every line that the site logs fails the test, so even a request that is refused must not cause
  // one.
  Site site{{}, {}, [](const std::string& line) { ADD_FAILURE() << line; }};
};

TEST_F(SiteTest, NamesThatAreTakenOrWouldBreakAReplyAreRefused) {
  // Besides the taken and the unreadable: names that only look like another, by a blank at an end, a character that
  // draws as nothing, one that turns the text around, or letters of another script that look the same.
  SignUp("Alpha");
  // "Ann" comes from the fixture and "Alpha" from the line above, so the look-alikes have
  // something to clash with. A joiner is refused between letters and at either end of a name, but
  // is let through below between two emoji.
  for (const std::string& name : std::vector<std::string>{
           "Ann", "", "   ", std::string(33, 'a'), "a✢b", "a❂", "a\nb", "xNONEx", "nobody", "no", "Ann ", " Ann",
           "Ann\u00a0", "\u3000Ann", "A\u200bnn", "An\u200dn", "\u202eAnn", "Ann\u2066", "\ufeffAnn", "A\u00adnn",
           "\u3164", "Alpha\ufff9", "Alpha\u2800", "Alpha\U0001bca0", "Alpha\U0001d173", "\u0410lpha", "\u0391lpha",
           "A\u200dlpha", "\u2764\ufe0f\u200d", "\u200d\u2764", "a\ufe0f",
           // A flag of tags: the tags would draw as boxes.
           "Scot\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f"}) {
    EXPECT_EQ(Ask(kCheckName, {{"name", name}}), "taken") << name;
    // Outfit 9 differs from the usual 6, so that a refused sign-up that still changed Ann's
    // account would be seen at the end of this test.
    EXPECT_NE(SignUp(name, "9"), kSuccess) << name;
  }
  // Case tells names apart, so "ann" is free. The limit is 32 characters and not bytes: the Arabic
  // name has two bytes to a letter and is still accepted.
  for (const std::string& name : std::vector<std::string>{
           "ann", "nob", "Alpha2", "a b&c=d", "'); DROP TABLE accounts;--", "سلامسلامسلامسلامسلامسلامسلامسلام", "张伟",
           "Ann 🙂", "Love\u2764\ufe0f", "\U0001f468\u200d\U0001f469\u200d\U0001f467",
           "\u2764\ufe0f\u200d\U0001f525 Fire", std::string(32, 'b')}) {
    EXPECT_EQ(Ask(kCheckName, {{"name", name}}), "new") << name;
    SignUp(name);
    // The newest account heads the list, so each name must come back unchanged right after its
    // sign-up.
    EXPECT_THAT(Ask(kGetName), StartsWith("  " + name + "❂"));
  }
  EXPECT_EQ(Ask(kCheckName, {{"name", "Love\u2764"}}), "taken") << "draws as the one with the emoji's selector";
  Join("Bo", "Ann");
  EXPECT_THAT(PartyOf("Bo", "Ann"), StartsWith("Ann✢6✢")) << "the second sign-up must not change the outfit";
}

TEST(SiteStore, AStoreFromBeforeSkeletonsKeepsItsAccountsAndGainsTheirSkeletons) {
  TemporaryFolder folder;
  // Brings a current store back to its older form, then lets the site open it. The inner block
  // closes the first connection before that happens.
  const std::filesystem::path file = folder.Path() / "web.db";
  {
    Database old(file);
    // The index goes first, because a column that is still indexed can't be dropped.
    old.Run("DROP INDEX accounts_by_skeleton");
    old.Run("ALTER TABLE accounts DROP COLUMN skeleton");
    // Two that look alike: both were let in before, and both stay.
    for (const std::string_view name : {"Alpha", "\u0410lpha"}) {
      old.Run(
          "INSERT INTO accounts (name, friend_id, gender, ram, version, cloth) VALUES (?1, hex(?1), 'Male', '', '', 6)",
          {name});
    }
  }
  Site site{{}, file, [](const std::string& line) { ADD_FAILURE() << line; }};
  const auto ask = [&](std::string_view target) { return site.Answer("http://host", target, 0).text; };
  // Neither stored name is spelt with this letter, so only the skeletons added on opening can make
  // it count as taken.
  EXPECT_EQ(ask("/gamedata/CheckName.php?name=%CE%91lpha"), "taken") << "a Greek Alpha";
  EXPECT_EQ(ask("/gamedata/CheckName.php?name=Beta"), "new");
  // Both accounts are still there, the later one first.
  EXPECT_THAT(ask("/gamedata/Getname.php"), StartsWith("  \u0410lpha❂Alpha❂"));
}

TEST_F(SiteTest, BadRequestsGetTheirStatusAndReachNoFile) {
  // The refusals with 400 are a missing number, a number with a letter after it, a ❂ in a room's
  // name, a byte that is not UTF-8, an escape cut short and a name without its quotation marks.
  const std::pair<const char*, int> cases[] = {{"/LobbySystem/ChangeClothes.php?me=Ann", 400},
                                               {"/LobbySystem/ChangeClothes.php?me=Ann&num=1x", 400},
                                               {"/LobbySystem/SendNameRoom.php?me=Ann&room=%E2%9D%82", 400},
                                               {"/gamedata/CheckName.php?name=%FF", 400},
                                               {"/gamedata/CheckName.php?name=a%4", 400},
                                               {"/gamedata/sendmessege.php?name=Ann&messege=%22hi%22", 400},
                                               {"/game/../../etc/passwd", 404},
                                               {"/game/expansion.obb/../x", 404},
                                               {"/game/.php", 404},
                                               {"/", 404}};
  for (const auto& [target, status] : cases) {
    EXPECT_EQ(Get(target).status, status) << target;
    EXPECT_TRUE(Get(target).file.empty());
  }
  // The refused message has left no line in the chat; two blanks alone are an empty list.
  EXPECT_EQ(Ask(kChat), "  ");
}

// An unknown name or id is no bad request: it gets status 200 and a word, and the word differs
// from script to script.
TEST_F(SiteTest, StrangersGetTheWordThatTheirClientUnderstands) {
  EXPECT_EQ(WhereAmI("Zed"), kNoSign);
  EXPECT_EQ(Id("Zed"), kError);
  EXPECT_EQ(Ask(kGetLobbyRequest, {{"id", "00"}}), kNo);
  EXPECT_EQ(Ask(kGetFriends, {{"id", "00"}}), kNobody);
  EXPECT_EQ(Ask(kCheckMyLobbyForMaster, {{"id", "Zed"}}), kDoubltic);
}

TEST_F(SiteTest, FriendshipNeedsARequestAndABlockEndsIt) {
  // There is no request from Ann yet, so accepting one makes no friendship.
  Decide(kAcceptRequest, "Bo", "Ann");
  EXPECT_EQ(Friends("Bo"), kNobody);
  Befriend("Ann", "Bo");
  Befriend("Cy", "Bo");
  // Requests are listed in the order in which they were made.
  EXPECT_EQ(Requests("Bo"), "  Ann❂Cy❂");
  Decide(kRejectRequest, "Bo", "Cy");
  Decide(kAcceptRequest, "Bo", "Ann");
  EXPECT_EQ(Requests("Bo"), kNobody);
  EXPECT_EQ(Friends("Ann"), "  Bo✢lobby✢online❂");

  Ask(kSendNameRoom, {{"me", "Ann"}, {"room", "PLAYING"}});
  // Ann was last heard from when she sent the room's name. Exactly 60 seconds later she still
  // counts as online, and at 61 no longer. Bo's own questions don't refresh her.
  now += 60;
  EXPECT_EQ(Friends("Bo"), "  Ann✢inmatch✢online❂");
  now += 1;
  EXPECT_EQ(Friends("Bo"), "  Ann✢inmatch✢offline❂");

  // Ends the friendship for both, and from then on Ann's requests to Bo, for friendship or for his
  // party, come to nothing.
  Decide(kBlockFriend, "Bo", "Ann");
  Befriend("Ann", "Bo");
  EXPECT_EQ(Friends("Ann"), kNobody);
  EXPECT_EQ(Requests("Bo"), kNobody);
  EXPECT_EQ(AskToJoin("Ann", "Bo"), kError);
}

TEST_F(SiteTest, APartyTakesOnlyThoseWhoAskedAndFourAtMost) {
  // Bo has not asked, so he stays master of his own party.
  Accept("Ann", "Bo");
  EXPECT_EQ(WhereAmI("Bo"), kIAmMaster);
  AskToJoin("Bo", "Ann");
  EXPECT_EQ(Ask(kGetLobbyRequest, {{"id", Id("Ann")}}), "  Bo");
  // Bo asked Ann and not Cy, so Cy's acceptance has no effect and Bo's request to Ann stays open.
  Accept("Cy", "Bo");
  EXPECT_EQ(Verdict("Bo"), kError);
  Accept("Ann", "Bo");
  // Clearing the request after it was accepted doesn't undo the membership.
  Ask(kDeleteLobbyRequest, {{"id", "Bo"}, {"me", Id("Ann")}});
  EXPECT_EQ(Verdict("Bo"), "Ann");
  EXPECT_EQ(Ask(kCheckMyLobbyForMaster, {{"id", "Bo"}}), kDoubltic);
  // The reply has three places besides the master's, and the empty ones are filled with NONE.
  EXPECT_EQ(Ask(kCheckMyLobbyForMaster, {{"id", "Ann"}}),
            "Bo✢6✢online✢LOBBY❂NONE✢1✢offline✢LOBBY❂NONE✢1✢offline✢LOBBY❂");

  // Ed asks while there is room, but Cy and Di then make it four with Ann and Bo. The limit is
  // checked again on accepting, so his earlier request doesn't get him in.
  AskToJoin("Ed", "Ann");
  Join("Cy", "Ann");
  Join("Di", "Ann");
  Accept("Ann", "Ed");
  EXPECT_EQ(Verdict("Ed"), kError);
  EXPECT_EQ(AskToJoin("Ed", "Ann"), kFull);

  // Bo is a member and not the master, so Cy stays.
  Ask(kKickPlayerFromMyLobby, {{"master", "Bo"}, {"id", "Cy"}});
  EXPECT_EQ(WhereAmI("Cy"), "Ann");
  Ask(kKickPlayerFromMyLobby, {{"master", "Ann"}, {"id", "Cy"}});
  EXPECT_EQ(PartyOf("Cy", "Ann"), kError);
  Join("Ann", "Ed");
  EXPECT_EQ(PartyOf("Bo", "Ann"), kError) << "a master who joins another party dissolves his own";
}

TEST_F(SiteTest, MembersSeeTheirMasterGoIntoAMatchAndComeBack) {
  Join("Bo", "Ann");
  Ask(kConnection, {{"me", "Ann"}});
  EXPECT_THAT(PartyOf("Bo", "Ann"), StartsWith("Ann✢6✢online✢CONNECTION❂Bo✢"));
  Ask(kSendNameRoom, {{"me", "Ann"}, {"room", "Ann12 - Vorezod Ured"}});
  // The room's name is given out for less than two minutes: at 119 seconds members still read it,
  // and at 120 they read PLAYING instead.
  now += 119;
  EXPECT_THAT(PartyOf("Bo", "Ann"), HasSubstr("✢Ann12 - Vorezod Ured❂"));
  now += 1;
  EXPECT_THAT(PartyOf("Bo", "Ann"), HasSubstr("✢PLAYING❂"));
  // Asking where she is puts the master back in the lobby.
  WhereAmI("Ann");
  EXPECT_THAT(PartyOf("Bo", "Ann"), StartsWith("Ann✢6✢online✢LOBBY❂"));
}

TEST_F(SiteTest, ChatKeepsTheNewestLinesAndNoMarks) {
  std::string expected = "  ";
  for (int i = 0; i < 20; ++i) {
    Ask(kSendMessege, {{"name", Quoted("Ann")}, {"messege", Quoted(fmt::format("❂no❂✢{}", i))}});
    // Of 20 lines the last 17 remain, 3 to 19, oldest first. The marks in the text are replaced, ❂
    // by a blank and ✢ by a colon, so "❂no❂✢3" becomes " no :3" and can't break up the list.
    if (i >= 3) expected += fmt::format("Ann✢ no :{}❂", i);
  }
  EXPECT_EQ(Ask(kChat), expected);
  EXPECT_EQ(Ask(kLastOneChat), "Ann:  no :19");
}

TEST_F(SiteTest, TheTopFiveFollowTheLatestRecords) {
  // A sixth player, so that somebody has to be left out: Di, with 3 points.
  SignUp("Flo");
  for (const auto& [name, points] :
       Query{{"Ann", "900"}, {"Bo", "20"}, {"Cy", "100"}, {"Di", "3"}, {"Ed", "50"}, {"Flo", "70"}, {"Bo", "1000"}}) {
    Ask(kRecords, {{"name", Quoted(name)},
                   {"gender", Quoted("Female")},
                   {"points", points},
                   {"killed", "1"},
                   {"matchcounts", "3"},
                   {"playerid", Quoted("zHmPRo1234")},
                   {"coin", "5"}});
  }
  // The names and the points are two separate replies, and must agree in order for a client to
  // pair them.
  EXPECT_EQ(Ask(kTop5), "  Bo❂Ann❂Cy❂Flo❂Ed❂");
  EXPECT_EQ(Ask(kTop5Points), "  1000❂900❂100❂70❂50❂");
}

TEST(WebConfig, AFileOverridesTheDefaultsOrIsRefusedWhole) {
  const TemporaryFolder folder;
  // Overwrites the same file each time, and returns either the settings or a text that says why
  // they were refused.
  const auto read = [&](const char* text) {
    std::ofstream(folder.Path() / "server.toml") << text;
    return ReadConfig(folder.Path() / "server.toml");
  };
  const auto config =
      std::get<Config>(read("minimum_version = 3\nhealth = 2\ndamage = 0.25\nexpansion_file = 'a.obb'"));
  // The file's 3, 0.25 and 2 stand first, fourth and fifth; the other fields keep their defaults.
  EXPECT_EQ(config.Record(), "3✢20✢1✢0.25✢2✢none✢none✢none✢none✢✢0.2✢20✢20✢10");
  // A relative path is taken from the folder of the configuration file.
  EXPECT_EQ(config.expansionFile, folder.Path() / "a.obb");
  // One bad entry refuses the whole file. Among them are a value of the wrong type, one that is
  // not a number, a misspelt setting, which is not just skipped, and a ✢ that would split the
  // record.
  for (const char* bad : {"damage = 'much'", "damage = nan", "send_rate = 1.5", "helth = 1", "video_unit = 'a✢b'",
                          "key = 'k.pem'", "= ="}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(read(bad))) << bad;
  }
}

}  // namespace
}  // namespace zd::web
