/*
 * Takes an avatar from joining to its first round. Every copy listens for the start and vote calls
 * and checks each second whether the count may begin, but only the owner's copy runs the count and
 * chooses the team. When the count reaches zero, the master opens the vote and later announces the
 * winning map through the StaFx relay, while other clients arm later fallbacks for map 1. The
 * announcement comes back through DoThatForStartPlatHuntersMode, which fixes the map and hands
 * over to huntersRounds.
 */
#include "match/hunters/HuntersStart.h"

#include "common/Profile.h"
#include "common/Weapons.h"
#include "match/StaFx.h"
#include "match/hunters/ConvertLikesS.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// This mode's count is shorter than the configured one, to leave time for the vote.
constexpr int kSecondsSpared = 10;
constexpr int kEndlessRounds = 10000;
constexpr char kTheGun[] = "SCAR";

}  // namespace

void HuntersStart::SetUp() {
  NetworkView& view = avatar.View();
  view.On(calls::startcountttHuntersMode, avatar, [this](bool counting) { BeginCount(counting); });
  view.On(calls::startcountttHuntersModefornomaster, avatar, [this](bool counting) { BeginCount(counting); });
  view.On(calls::LikeMap1, avatar, [this](bool) { DoLikeMap(1); });
  view.On(calls::LikeMap2, avatar, [this](bool) { DoLikeMap(2); });
  CanvasPlayersBeforeMatch = avatar.GetScene().FindFirst<PlayersUIManager>();
  if (Object* relay = avatar.GetScene().FindWithTag(tags::kVoteRelay)) ConvertLikesOb = relay->Find<ConvertLikesS>();
  // The owner's NumberPlayertoStartGame must be set before the first check, which is due at once:
  // at 0, it would let a master alone in the room start the count.
  if (avatar.IsMine()) SetUpOwner();
  avatar.timers.Every(0, 1, "CheckStartCountHuntersMode", [this] { CheckStartCountHuntersMode(); });
}

void HuntersStart::SetUpOwner() {
  const Prefs& prefs = avatar.GetClient().prefs;
  MyLevel = profile::Level(prefs);
  // A configured count of 60, for instance, gives 50 here.
  time = StartCount::Seconds(prefs) - kSecondsSpared;
  NumberPlayertoStartGame = StartCount::PlayersNeeded(prefs);
  if (CanvasPlayersBeforeMatch) {
    CanvasPlayersBeforeMatch->SetAnyText("Waiting Players..");
    CanvasPlayersBeforeMatch->SetLocalPlayer(avatar);
  }
  avatar.timers.After(3, "CheckTeamForHuntersMode", [this] { CheckTeamForHuntersMode(); });
  avatar.timers.Every(0.2f, 1, "CounteringTimeHuntersMode", [this] { CounteringTimeHuntersMode(); });
}

void HuntersStart::SendTeam(int team) { avatar.SendLook(calls::MyTAGHunter, team, MyLevel); }

void HuntersStart::CheckTeamForHuntersMode() {
  avatar.inventory.TakeWeaponHuntersMode(kTheGun);
  // The gun's name must be one that GunNumber finds, since the result is dereferenced.
  avatar.inventory.ammunition.Gshdh_Bullets[*GunNumber(kTheGun)] = kEndlessRounds;
  const CenterPlayersInMatchScript& registry = *avatar.CenterAllPlayer;
  // Joins the smaller side, and team 1 on a tie: 3 against 2 gives team 2, 2 against 2 gives team
  // 1.
  const int team = registry.SeeMyTeam(tags::Squad(2)) < registry.SeeMyTeam(tags::Squad(1)) ? 2 : 1;
  avatar.squad.TagNumber = team;
  avatar.squad.MyRealyTeam = tags::Squad(team);
  SendTeam(team);
}

void HuntersStart::CheckStartCountHuntersMode() {
  Network& network = avatar.Net();
  if (!network.IsMasterClient()) {
    avatar.timers.After(20, "StartCountFornoMaster", [this] { StartCountFornoMaster(); });
    avatar.timers.After(45, "StartCountFornoMaster2", [this] { StartCountFornoMaster(); });
  } else if (!RealyStartCount && !IsStartGameHuntersMode && std::ssize(network.Players()) >= NumberPlayertoStartGame) {
    avatar.View().Send(calls::startcountttHuntersMode, To::AllBuffered, true);
    // BeginCount returns early for other players' avatars, so their RealyStartCount stays false
    // here. Without this cancel the call would go out again every second until the match starts.
    avatar.timers.Cancel("CheckStartCountHuntersMode");
  }
}

void HuntersStart::StartCountFornoMaster() {
  if (RealyStartCount) return;
  avatar.View().Send(calls::startcountttHuntersModefornomaster, To::AllBuffered, true);
  avatar.timers.Cancel("CheckStartCountHuntersMode");
}

// A second call restarts nothing: time is left as it stands, and the panel heeds only its first
// SetGameWillStartin.
void HuntersStart::BeginCount(bool counting) {
  if (!avatar.IsMine() || avatar.huntersEnd.IsMatchEnd) return;
  if (CanvasPlayersBeforeMatch) CanvasPlayersBeforeMatch->SetGameWillStartin(time);
  RealyStartCount = counting;
  avatar.timers.Cancel("CheckStartCountHuntersMode");
}

void HuntersStart::CounteringTimeHuntersMode() {
  // The decrement is tested last, so seconds are spent only while the count runs and the match has
  // not started. With time at 2, one such tick leaves 1 and returns, and the next reaches 0 and
  // goes on.
  if (!RealyStartCount || IsStartGameHuntersMode || --time > 0) return;
  avatar.Net().IsMasterClient() ? ArmMastersDecisions() : ArmFallbacks();
  CloseRoom();
  // Left ticking, time would go below zero and the decisions would be armed again every second.
  avatar.timers.Cancel("CounteringTimeHuntersMode");
}

void HuntersStart::ArmMastersDecisions() {
  avatar.timers.After(0, "StartVoteMap", [this] {
    // Only the master may open the vote: one who handed over since the count ended leaves it to the next.
    if (!avatar.Net().IsMasterClient()) return;
    if (auto* relay = avatar.GetScene().FindFirst<StaFx>())
      relay->View().Send(calls::StartVoteMap, To::AllBuffered, true);
  });
  // The panel's tally decides first. The 30 second timer below also goes through AnnounceMap, so
  // it does nothing once the match has started.
  avatar.timers.After(12, "StartGameAfter5SecHuntersMode", [this] {
    if (CanvasPlayersBeforeMatch) AnnounceMap(CanvasPlayersBeforeMatch->WinningMap());
  });
  // The master's own vote, as the votes that reached its avatar.
  avatar.timers.After(30, "RepatStartGameAfter5SecHuntersMode", [this] { AnnounceMap(Map1Likes < Map2Likes ? 2 : 1); });
}

// Timed past the master's 12 and 30 seconds: if the counts end together, map 1 is announced only
// where neither brought a start.
void HuntersStart::ArmFallbacks() {
  constexpr std::pair<float, const char*> kFallbacks[] = {{40, "CheckStartGameAfter5SecHuntersMode"},
                                                          {60, "CheckStartGameAfter5SecHuntersMode2"},
                                                          {80, "CheckStartGameAfter5SecHuntersMode3"}};
  for (const auto& [delay, name] : kFallbacks) avatar.timers.After(delay, name, [this] { AnnounceMap(1); });
}

void HuntersStart::AnnounceMap(int map) {
  // The flag is set when an announcement arrives, not when it is sent, so several clients may
  // announce; the receiver keeps the first map.
  if (IsStartGameHuntersMode) return;
  if (auto* relay = avatar.GetScene().FindFirst<StaFx>())
    relay->View().Send(calls::StartHuntersMode, To::AllBuffered, true, map);
  CloseRoom();
}

void HuntersStart::CloseRoom() {
  avatar.Net().SetRoomVisible(false);
  avatar.Net().SetRoomOpen(false);
}

void HuntersStart::DoVoteMap() {
  if (CanvasPlayersBeforeMatch) CanvasPlayersBeforeMatch->StartVote();
}

// The vote travels on this avatar's own view, so each client adds it to its copy of the same
// avatar, in DoLikeMap.
void HuntersStart::IchosseMap(int map) {
  avatar.View().Send(map == 1 ? calls::LikeMap1 : calls::LikeMap2, To::All, true);
}

void HuntersStart::DoLikeMap(int map) {
  // Each player has one vote, which his own view carries: a second is forged, and would let one client pick the map.
  if (Map1Likes + Map2Likes > 0) return;
  ++(map == 1 ? Map1Likes : Map2Likes);
  if (!ConvertLikesOb) return;
  map == 1 ? ConvertLikesOb->addvotemap1() : ConvertLikesOb->addvotemap2();
}

void HuntersStart::DoThatForStartPlatHuntersMode(bool started, int map) {
  IsStartGameHuntersMode = started;
  // A repeated announcement stops here, so the map cannot change and the rounds are not started
  // twice.
  if (FinalMapChoosen != 0) return;
  FinalMapChoosen = map == 2 ? 2 : 1;
  avatar.hud.ShowBanner("");
  if (CanvasPlayersBeforeMatch) CanvasPlayersBeforeMatch->HideText();
  avatar.timers.Cancel("CounteringTimeHuntersMode");
  avatar.timers.After(0.2f, "GameStartNow", [this] {
    // One who joined at the last moment has no team yet, and would have no side to start on.
    if (avatar.timers.IsPending("CheckTeamForHuntersMode")) {
      avatar.timers.Cancel("CheckTeamForHuntersMode");
      CheckTeamForHuntersMode();
    }
    if (CanvasPlayersBeforeMatch) CanvasPlayersBeforeMatch->DestoUSelf();
    avatar.huntersRounds.GameStartNow();
  });
  // Both delays run from this call: GameStartNow comes at 0.2 seconds and this at 3, which leaves
  // 2.8 between them.
  avatar.timers.After(3, "BegenRound1", [this] { avatar.huntersRounds.BegenRound1(); });
}

}  // namespace zd
