/*
 * Ends the match for one avatar, through a win found by CheckWin or a death handled by Eliminate;
 * both lead to Conclude. Conclude draws the rewards, takes the controls away, fills the panel and
 * adds to the stored totals, from which SendNewRecord builds its request. The order counts: the
 * score must be raised before the panel shows it and Record pays it out.
 */
#include "match/Results.h"

#include "common/Gender.h"
#include "common/Profile.h"
#include "common/Weapons.h"
#include "common/WebRequest.h"
#include "frontend/ads/AdsVexolInPlayer.h"
#include "match/ResultsSheet.h"
#include "match/StateControlScript.h"
#include "platform/audio/AudioSource.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/Showing.h"

namespace zd {

/// What an ending is worth; both bounds can come out.
struct Results::Outcome {
  // These can only be declared here, because the type is still incomplete inside its own body.
  static const Outcome kLoss, kSoloWin, kSquadWin;

  bool won;
  // The score drawn from this range is paid in coins; the points below go to a stored total of
  // their own.
  int leastScore, mostScore;
  int leastPoints, mostPoints;
};
const Results::Outcome Results::Outcome::kLoss{false, 30, 89, 100, 249};
const Results::Outcome Results::Outcome::kSoloWin{true, 120, 199, 200, 349};
const Results::Outcome Results::Outcome::kSquadWin{true, 120, 249, 500, 799};

void Results::CheckWin() {
  const Squad& squad = avatar.squad;
  // An empty tag means that no squad has been joined, or that the last one turned out to be full,
  // so there is no side to count yet.
  if (avatar.Health <= 0 || avatar.population.FaIntPlay > 0 || squad.MyRealyTeam.empty()) return;
  const int ownSide = squad.IsModeSquad ? avatar.CenterAllPlayer->SeeMyTeam(squad.MyRealyTeam) : 1;
  // If SeeMyTeam gives 3 and 3 are alive in all, nobody is left outside the squad.
  if (avatar.population.Alive() != ownSide) return;
  if (!IsGameEnd) Conclude(squad.IsModeSquad ? Outcome::kSquadWin : Outcome::kSoloWin, 1);
  // While the win holds, nothing of the fight comes back.
  HideHud();
}

void Results::Eliminate() {
  avatar.CenterAllPlayer->SeeNumberAll();
  const int rank = avatar.population.Alive();
  // With 12 alive the player loses at rank 12. With 1 he wins, and the return skips both leaving
  // the squad and the switch to another player.
  if (rank <= 1) return Conclude(Outcome::kSoloWin, 1);
  Conclude(Outcome::kLoss, rank);
  // Leaving takes the player out of the alive count, so it has to wait until the rank has been
  // read.
  avatar.squad.Leave();
  avatar.timers.After(3, "ShowAnyPlayer", [this] { avatar.CenterAllPlayer->ShowAnyPlayer(); });
}

void Results::Conclude(const Outcome& outcome, int rank) {
  IsGameEnd = true;
  Random& random = avatar.GetClient().random;
  // The draw is added to what the match has earned: a loss at 40 ends between 70 and 129.
  myScoreeer += random.Int(outcome.leastScore, outcome.mostScore);
  HideControls();
  BeforeLeaveRoom(outcome.won, rank);
  Record(outcome.won, random.Int(outcome.leastPoints, outcome.mostPoints));
  if (!outcome.won) return;
  avatar.timers.After(2, "StartDance", [this] { StartDance(); });
}

void Results::HideControls() {
  avatar.ReleaseControls();
  avatar.Iscontrol = false;
  // Multiplying by the up vector keeps only the vertical part, so the avatar stops walking but not
  // falling.
  avatar.AnimPlayer->moveDirection *= kUp;
  avatar.AnimPlayer->FootSteps->Stop();
  avatar.StopStride();
  avatar.stance.CloseScope();
  avatar.stance.DisableZipLine();
  avatar.SendLook(calls::FireEnd);
  HideHud();
}

void Results::HideHud() {
  const AvatarHud& hud = avatar.hud;
  SetAllActive(std::array{hud.JoyStickTool, hud.MiniMap, hud.ExitPanal, hud.CanvasWhatIHaveWeapons, hud.GunPoint},
               false);
  avatar.SCS->HideMap();
  avatar.SCS->IsCanNoticeOneKillOne = avatar.SCS->IsCanNoticeZone = false;
}

void Results::BeforeLeaveRoom(bool won, int rank) {
  BeforeEndOb->SetActive(true);
  WriteResult(*this, {won, avatar.NameObject, rank, numberKiller, myScoreeer});
  const auto* adverts = AdsVexolInPlayer::Of(avatar.GetScene());
  VideoAdButton->SetActive(adverts && adverts->IsVideoReady());
  avatar.timers.Every(0, 1, "WaitToLobby", [this] { WaitToLobby(); });
}

void Results::WaitToLobby() {
  // The lobby button does nothing until the count has run out, which from 6 takes seven ticks.
  CanPressLobby = CountDownToLobby(*LobbyText, counterWaitLobbyButton);
  if (CanPressLobby) avatar.timers.Cancel("WaitToLobby");
}

void Results::LobbyPreesPress() {
  auto* adverts = AdsVexolInPlayer::Of(avatar.GetScene());
  if (adverts && CanPressLobby) adverts->ShowAdbiniNow();
}

void Results::VideoPreesPress() {
  if (auto* adverts = AdsVexolInPlayer::Of(avatar.GetScene())) adverts->ShowVideoAdNow();
  VideoAdButton->SetActive(false);
}

void Results::Record(bool won, int points) {
  Prefs& prefs = avatar.GetClient().prefs;
  prefs.Add(won ? keys::PlayerWins : keys::PlayerLosses, 1);
  prefs.Add(keys::MatchCounts, 1, profile::kStartingMatchCount);
  prefs.Add(keys::PointsPlayer, points);
  prefs.Add(keys::PlayerKills, numberKiller);
  profile::AddCoins(prefs, myScoreeer);
  SendNewRecord();
}

void Results::SendNewRecord() {
  Client& client = avatar.GetClient();
  const Prefs& prefs = client.prefs;
  WebRequest(client, web::kRecords)
      .Quoted("name", profile::Name(prefs))
      .Quoted("gender", GenderOf(prefs.Get(keys::Gender, kMale.number)).word)
      .With("points", prefs.Get(keys::PointsPlayer))
      .With("killed", prefs.Get(keys::PlayerKills))
      .With("matchcounts", prefs.Get(keys::MatchCounts))
      .Quoted("playerid", prefs.Get(keys::PlayerID, fmt::format("zHmPRo{}", client.random.Int(100000, 999999))))
      .With("coin", profile::Coins(prefs))
      .Send();
}

void Results::StartDance() {
  Random& random = avatar.GetClient().random;
  // The weapon goes first, since Dance puts the animator in its unarmed state.
  avatar.SendLook(calls::SwitchWeaponHand, WeaponNumber::kEmptyHands);
  avatar.animator->SetBool("IsRPGRocket", false);
  avatar.animator->SetBool("Throw Grenade", false);
  Dance(random.Int(1, 6));
  avatar.timers.After(random.Int(20, 29), "StopDance", [this] { Dance(0); });
}

void Results::Dance(int number) {
  avatar.animator->SetInteger("State", AnimationState::kUnarmed);
  avatar.animator->SetInteger("DanceNumber", number);
}

}  // namespace zd
