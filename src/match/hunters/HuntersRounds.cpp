/*
 * Runs the local avatar through up to three rounds of hunters against hunted, with the roles
 * swapped by a timer. GameStartNow places the player and BegenRound1 opens round 1; BegenRound
 * does both for later rounds. Each client checks for an emptied team, but only the master sends
 * the result, which DoGoGameRound or DoGoGameEnd counts before the next round or the end is
 * scheduled. `round_` picks the row of rules, and comparing it with the results counted so far
 * keeps a round from being scored twice.
 */
#include "match/hunters/HuntersRounds.h"

#include "match/StaFx.h"
#include "match/hud/LightSet.h"
#include "match/hunters/NotichRounds.h"
#include "match/scenery/LightManager.h"
#include "platform/audio/Soundscape.h"
#include "platform/math/Bounds.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "player/AnPlayer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/JoystickSett.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {
namespace {

constexpr int kRoleSeconds = 60;
constexpr int kTickingFrom = 5;
// Longer than the 3 seconds between a later round's opening and its dark, so no check falls within
// the arrangement.
constexpr float kFirstCheckSeconds = 12;
/// A frozen avatar is moved by this, so that it settles where it stands.
constexpr Vec3 kFreezeNudge{-0.2f, 0.1f, 0.1f};
struct RoundRow {
  int firstHunters;  // This team also starts in area A.
  // The interval between checks after the first.
  float checkSeconds;
  bool announcesRole;  // By a banner and the sound of the change.
  bool huntersHearVision;
  // Its timers: the arrangement, which comes with its result, its start in the dark, and the check for a winner.
  const char *arrange, *goDark, *check;
};
// Indexed by round - 1. Team 1 hunts first in rounds 1 and 3, team 2 in round 2.
constexpr RoundRow kRounds[] = {
    {1, 3, true, false, "", "", "CheckIfRound1Ended"},
    {2, 5, true, true, "BegenRound2", "GoR2", "CheckIfRound2Ended"},
    {1, 5, false, false, "BegenRound3", "GoR3", "CheckIfRound3Ended"},
};

struct StartArea {
  Bounds box;
  float yaw;
};
// By map: area A, then area B.
constexpr StartArea kStartAreas[2][2] = {
    {{{{11, 0.95f, -37.63f}, {36, 0.95f, -37.63f}}, 0}, {{{-18.76f, 0.95f, 74.77f}, {0.95f, 0.95f, 79.4f}}, -180}},
    {{{{305.6f, 1, 530}, {361.4f, 1, 530}}, -180}, {{{302.9f, 1, 330.2f}, {364.4f, 1, 330.2f}}, 0}},
};
// Over 2000 units from the start areas in x, so those who are out stand well apart from play.
constexpr Bounds kSpectators{{-3106.95f, 3, -806.45f}, {-2406.95f, 3, 306.45f}};

/// Until the first round the pre-match panel has the screen to itself.
void ShowHud(const AvatarHud& hud, bool shown) {
  hud.CanvasTextsAndBloodEffect->SetActive(shown);
  hud.SettingButtonn->SetActive(shown);
}

/// Runs a method of a scene component that may be missing.
template <class T, class... Parameters, class... Args>
void Tell(const Component& from, void (T::*method)(Parameters...), Args... args) {
  // Args are deduced apart from Parameters, so an argument only has to convert to the method's
  // type.
  if (T* target = from.GetScene().FindFirst<T>()) (target->*method)(args...);
}

}  // namespace

int HuntersRounds::Team() const { return avatar.squad.TagNumber; }

// The role and control are already given when a later round is being arranged, so `arranging_` is
// what holds the hunt back until GoDark.
bool HuntersRounds::IsHuntingNow() const { return IsSlasher && avatar.Iscontrol && !arranging_; }

int HuntersRounds::Members(int team) const { return avatar.CenterAllPlayer->SeeMyTeam(tags::Squad(team)); }

void HuntersRounds::Play(const SoundRef& sound) const { avatar.GetClient().Get<Soundscape>().PlayFlat(sound); }

// The repeated outfit goes out until the first check for a winner sets StopSendYourClother, if
// nothing has set it sooner.
void HuntersRounds::SetUp() {
  ShowHud(avatar.hud, false);
  avatar.damage.ShowHealth();
  avatar.timers.Every(0, 1, "Every1SecForHuntersMode", [this] { Every1SecForHuntersMode(); });
  avatar.timers.Every(0, 3, "Every3SecForHuntersMode", [this] {
    if (!avatar.drop.StopSendYourClother) avatar.SendOutfit();
  });
}

// `round_` is 0 only before the first start, so a repeated call does nothing. It must be set
// before TakePlace, which reads the row of the round.
void HuntersRounds::GameStartNow() {
  if (avatar.huntersEnd.IsMatchEnd || round_ != 0) return;
  round_ = 1;
  Rejoin();
  ShowHud(avatar.hud, true);
  TakePlace();
  Tell(avatar, &LightSet::StarrtEvSounds);
  Tell(avatar, &NotichRounds::ShowRound, 1, NotichRounds::Result::None);
}

// Needs GameStartNow first: with `round_` still 0, OpenRound would read before the start of the
// table.
void HuntersRounds::BegenRound1() {
  if (avatar.huntersEnd.IsMatchEnd) return;
  OpenRound();
  GoDark();
  // This timer and the next are started only here and run on through later rounds, which merely
  // reset the count.
  avatar.timers.Every(0, 1, "StartCounter60Sec", [this] { StartCounter60Sec(); });
  avatar.timers.Every(0, 2, "NumbersPlayersInCircle", [this] { NumbersPlayersInCircle(); });
}

void HuntersRounds::BegenRound(int round) {
  if (avatar.huntersEnd.IsMatchEnd) return;
  round_ = round;
  Rejoin();
  avatar.hits.IsKillBefo.clear();
  // Sends the real team number again, since a player who fell had sent kSoloNumber in its place.
  avatar.huntersStart.SendTeam(Team());
  Tell(avatar, &LightManager::TurnOn);
  TakePlace();
  // Must be in force before OpenRound gives control back, or a hunter could hunt during the 3
  // seconds of light.
  arranging_ = true;
  OpenRound();
  if (IsSlasher) Play(BodyTransform);
  avatar.CenterAllPlayer->AddToFriendBlue(Team(), avatar.View().Id());
  avatar.timers.After(3, kRounds[round - 1].goDark, [this] { GoDark(); });
}

void HuntersRounds::Rejoin() {
  // Someone who fell less than two seconds ago still has this move pending. Left running, it would
  // take him from his new place to the spectators.
  avatar.timers.Cancel("GoOutWar");
  // Needed in that same case; after GoOutWar the health has already been restored.
  if (avatar.Health <= 0) Recover();
  isOut_ = false;
}

void HuntersRounds::TakePlace() {
  // Without a map, as on a client that never heard the vote, nobody is moved.
  const int map = avatar.huntersStart.FinalMapChoosen;
  if (map == 1 || map == 2) {
    // In round 2 team 2 hunts first and takes area A; on map 1 that is x from 11 to 36 at z
    // -37.63, facing yaw 0.
    const bool inAreaA = Team() == kRounds[round_ - 1].firstHunters;
    const StartArea& area = kStartAreas[map - 1][inAreaA ? 0 : 1];
    avatar.Self().SetPosition(avatar.GetClient().random.PointIn(area.box)).SetRotation(Euler(0, area.yaw, 0));
  }
  // Back on his own avatar, a player who was watching a team-mate has the light and the name put out.
  Tell(avatar, &LightSet::TurnOffLightShowFriend);
  avatar.camerawork->TakeCamera();
}

void HuntersRounds::OpenRound() {
  const RoundRow& row = kRounds[round_ - 1];
  // Undoes what Freeze did to control. The joystick itself returns only in GoDark.
  avatar.Iscontrol = true;
  TakeRole(Team() == row.firstHunters);
  StopTimeCountring = false;
  TimeCounterHuntersMode = kRoleSeconds;
  // Clients other than the master keep their old check running after a round, so it has to be
  // stopped here. Otherwise it would go on beside the new one.
  for (const RoundRow& other : kRounds) avatar.timers.Cancel(other.check);
  avatar.timers.Every(kFirstCheckSeconds, row.checkSeconds, row.check, [this] { CheckIfRoundEnded(); });
}

void HuntersRounds::GoDark() {
  if (avatar.huntersEnd.IsMatchEnd) return;
  Tell(avatar, &LightManager::TurnOff);
  arranging_ = false;
  // The lamps and `arranging_` change for everyone, but a player who fell during the arrangement
  // gets neither stick nor role.
  if (isOut_) return;
  avatar.hud.JoyStickTool->SetActive(true);
  ShowRole();
  const RoundRow& row = kRounds[round_ - 1];
  if (IsSlasher && row.huntersHearVision) Play(VisionShow);
  if (!row.announcesRole) return;
  Play(BodyTransform);
  avatar.FlashBanner(
      IsSlasher ? "TAKE OUT <color=#FF5656FF>THE HUNTED!</color>" : "HIDE FROM <color=#FF5656FF>THE HUNTERS!</color>",
      7);
}

void HuntersRounds::TakeRole(bool hunter) {
  IsSlasher = hunter;
  // Presses the button only when weapon and role disagree: a hunter with no gun drawn, or one of
  // the hunted with a gun in hand. Repeated calls with the same role therefore press nothing once
  // the two agree.
  if (avatar.inventory.DrawnGun().has_value() != hunter) avatar.inventory.ButtonMenuPressed1HuntersMode();
}

// Called after TakeRole, since the lamp, the spotlight and the marking of the other team all
// follow IsSlasher.
void HuntersRounds::ShowRole() {
  if (!IsSlasher) Play(VisionShow);
  LightForNormalMode->SetActive(!IsSlasher);
  avatar.SendLook(calls::SpotLightSet, IsSlasher);
  const CenterPlayersInMatchScript& registry = *avatar.CenterAllPlayer;
  IsSlasher ? registry.AddToEnimeisOregnal(OtherTeam()) : registry.AddToEnimeisRed(OtherTeam());
  registry.AddToFriendBlue(Team(), avatar.View().Id());
}

// One call a second. From 60 the label shows 59 first and 0 on the sixtieth call; the next call
// swaps the roles and refills the count, leaving the label at 0 until 59 appears.
void HuntersRounds::StartCounter60Sec() {
  if (avatar.huntersEnd.IsMatchEnd) return avatar.timers.Cancel("StartCounter60Sec");
  if (StopTimeCountring) {
    TimeCounterHuntersMode = kRoleSeconds;
  } else if (TimeCounterHuntersMode <= 0) {
    // A player without health keeps his role, but his count starts over all the same.
    if (avatar.Health > 0) ChangeState();
    TimeCounterHuntersMode = kRoleSeconds;
    return;
  } else if (TimeCounterHuntersMode-- == kTickingFrom) {
    // Reached as the count goes from 5 to 4. The decrement sits in the condition, so it also
    // happens on the seconds without a sound.
    Play(TicketTime5Sec);
  }
  TimeCounterHuntersModeObject->text = std::to_string(TimeCounterHuntersMode);
}

void HuntersRounds::ChangeState() {
  TakeRole(!IsSlasher);
  // A player on the run keeps running.
  Vec2& stick = avatar.Self().Get<JoystickSett>().MoveJoystick->value;
  // Copied before ReleaseControls and written back through the reference after it, so the push
  // survives the release.
  const Vec2 pushed = stick;
  avatar.ReleaseControls();
  stick = pushed;
  avatar.SendLook(calls::FireEnd);
  if (!IsSlasher) avatar.timers.After(1, "ReapeatFireEnd", [this] { avatar.SendLook(calls::FireEnd); });
  Play(BodyTransform);
  ShowRole();
}

void HuntersRounds::NumbersPlayersInCircle() {
  const int own = Members(Team()), other = Members(OtherTeam());
  // Lights the first icons of each row: with two members, icons 0 and 1 are on and the rest off.
  for (int i = 0; i < kTeamSize; ++i) {
    NubmerMyTeaminCircle[i]->SetActive(i < own);
    NubmerEnimeisinCircle[i]->SetActive(i < other);
  }
}

void HuntersRounds::CheckIfRoundEnded() {
  if (avatar.huntersEnd.IsMatchEnd) return;
  // From the first check on, the repeated sending of outfit and team number ends.
  avatar.drop.StopSendYourClother = true;
  // While both teams have someone left, the round goes on.
  if (Members(1) > 0 && Members(2) > 0) return;
  LeaveRound();
  // The others go on checking: should the master leave now, the next one announces the winner.
  if (!avatar.Net().IsMasterClient()) return;
  // If both teams are empty, team 2 is announced.
  AnnounceWinner(Members(1) > 0 ? 1 : 2);
  // The master has sent the result, so it needs no further check in this round.
  avatar.timers.Cancel(kRounds[round_ - 1].check);
}

void HuntersRounds::AnnounceWinner(int team) {
  auto* relay = avatar.GetScene().FindFirst<StaFx>();
  // A result already counted is not sent again, as could happen while the next round is waiting to
  // begin.
  if (!relay || RoundsCounted() >= round_) return;
  // The win being announced is not in `wins_` yet, so one is added: a team with 1 win is judged as
  // having 2.
  const bool decisive = WinsOf(team) + 1 >= kRoundsToWin;
  relay->View().Send(decisive      ? calls::GoGameEnd
                     : round_ == 1 ? calls::GoGameRound2
                                   : calls::GoGameRound3,
                     To::All, true, team);
}

void HuntersRounds::DoGoGameRound(int nextRound, int winnerTeam) {
  // Accepts only the result of the current round, and only once. After round 1 is counted, a
  // second call for round 2 finds one result for `round_` 1 and returns.
  if (round_ != nextRound - 1 || RoundsCounted() >= round_) return;
  ++wins_[winnerTeam == 1 ? 0 : 1];
  LeaveRound();
  Tell(avatar, &NotichRounds::ShowRound, nextRound,
       winnerTeam == Team() ? NotichRounds::Result::Win : NotichRounds::Result::Lose);
  avatar.SendLook(calls::SpotLightSet, false);
  // `round_` moves on only when this timer runs BegenRound, so during the pause the round still
  // counts as scored.
  avatar.timers.After(4.3f, kRounds[nextRound - 1].arrange, [this, nextRound] { BegenRound(nextRound); });
}

void HuntersRounds::DoGoGameEnd(int winnerTeam) {
  if (RoundsCounted() >= round_) return;
  // Counted before the end is scheduled, because EndMatch compares the wins to name the winner.
  ++wins_[winnerTeam == 1 ? 0 : 1];
  LeaveRound();
  avatar.timers.After(1, "EndMatch", [this] { avatar.huntersEnd.EndMatch(); });
}

// Disarms the player and puts his lamp out before freezing him. Both the local check and the
// arriving result call it, so it may run more than once a round.
void HuntersRounds::LeaveRound() {
  TakeRole(false);
  LightForNormalMode->SetActive(false);
  Freeze();
}

void HuntersRounds::Freeze() {
  // Holds the role count at 60, so a frozen or fallen player is not given a new role.
  StopTimeCountring = true;
  avatar.Iscontrol = false;
  avatar.hud.JoyStickTool->SetActive(false);
  avatar.hud.GunPoint->SetActive(false);
  avatar.ReleaseControls();
  avatar.StopStride();
  // Control alone is not enough: the last direction and the animator's speeds are cleared too, so
  // that no movement or running pose is left over.
  avatar.AnimPlayer->moveDirection = Vec3(0);
  avatar.Self().Get<CharacterController>().Move(kFreezeNudge);
  avatar.animator->SetFloat("Speed_f", 0);
  avatar.animator->SetFloat("leftright", 0);
}

void HuntersRounds::Every1SecForHuntersMode() {
  // Skipped for a fallen player, whose own team number would otherwise replace the kSoloNumber
  // sent by Fall.
  if (!avatar.drop.StopSendYourClother && !isOut_) avatar.huntersStart.SendTeam(Team());
  if (avatar.Health <= 0) Fall();
}

void HuntersRounds::Fall() {
  // Set before the rest, and cleared only by Rejoin, so he stays out even after his health is
  // restored.
  isOut_ = true;
  avatar.huntersStart.SendTeam(tags::kSoloNumber);
  avatar.animator->SetTrigger("Death");
  avatar.animator->SetBool("Fire", false);
  avatar.animator->SetBool("Jump_b", false);
  TakeRole(false);
  Freeze();
  avatar.CenterAllPlayer->RemoveFriendBlue(Team(), avatar.View().Id());
  // Leaves two seconds for the fall to be seen before he is moved away.
  avatar.timers.After(2, "GoOutWar", [this] { GoOutWar(); });
}

void HuntersRounds::GoOutWar() {
  avatar.CenterAllPlayer->ShowAnyFriend(tags::Squad(Team()), avatar.View().Id(), avatar.huntersStart.FinalMapChoosen);
  LightForNormalMode->SetActive(false);
  avatar.SendLook(calls::SpotLightSet, false);
  avatar.Self().SetPosition(avatar.GetClient().random.PointIn(kSpectators));
  // Health above zero keeps the check made each second from felling him again among the
  // spectators.
  Recover();
}

void HuntersRounds::Recover() {
  avatar.Health = 1;
  avatar.damage.ShowHealth();
  // Clears a trigger that has not been consumed, so the death animation does not play on a revived
  // avatar.
  avatar.animator->ResetTrigger("Death");
}

}  // namespace zd
