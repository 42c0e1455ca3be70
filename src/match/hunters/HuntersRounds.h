#pragma once

#include <array>

#include "platform/audio/Sound.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;
class Object;

/// The rounds of Vorezod Ured, on the owner's copy: sides, roles and their swaps, being out, and who has won.
class HuntersRounds : public AvatarPart {
 public:
  static constexpr int kTeamSize = 5;
  static constexpr int kRoundsToWin = 2;
  using Circles = std::array<Handle<Object>, kTeamSize>;

  using AvatarPart::AvatarPart;

  void SetUp();
  /// Arranges round 1, and three seconds later begins it.
  void GameStartNow();
  void BegenRound1();

  // From the match relay: a round has been won. The result of a round that is counted already changes nothing.
  void DoGoGameRound(int nextRound, int winnerTeam);
  void DoGoGameEnd(int winnerTeam);

  /// Takes the controls away and stops the avatar where it stands.
  void Freeze();

  /// A hunter in a round that has begun. While one is being arranged, others may still seem to stand where he starts.
  bool IsHuntingNow() const;
  int Round() const { return round_; }
  int WinsOf(int team) const { return wins_[team == 1 ? 0 : 1]; }

  bool IsSlasher = true;  ///< A hunter, rather than one of the hunted.

  // Set by the interface.
  Handle<Label> TimeCounterHuntersModeObject;
  Circles NubmerMyTeaminCircle, NubmerEnimeisinCircle;
  Handle<Object> LightForNormalMode;  ///< The lamp of the hunted, which only he sees by.
  SoundRef BodyTransform, VisionShow;
  SoundRef TicketTime5Sec;  ///< Five seconds of ticking, up to the swap.

 private:
  int Team() const;
  int OtherTeam() const { return Team() == 1 ? 2 : 1; }
  int Members(int team) const;
  int RoundsCounted() const { return wins_[0] + wins_[1]; }
  void Play(const SoundRef& sound) const;

  /// One who fell, even before round 1, plays the round that is being arranged.
  void Rejoin();
  void TakePlace();
  void BegenRound(int round);
  void OpenRound();
  void GoDark();
  void TakeRole(bool hunter);
  void ShowRole();
  void StartCounter60Sec();
  void ChangeState();
  void NumbersPlayersInCircle();
  void CheckIfRoundEnded();
  void AnnounceWinner(int team);
  void LeaveRound();
  void Every1SecForHuntersMode();
  void Fall();
  void GoOutWar();
  void Recover();

  int round_ = 0;
  std::array<int, 2> wins_{};
  int TimeCounterHuntersMode = 60;  ///< Seconds until the roles swap.
  bool StopTimeCountring = false;
  bool isOut_ = false;      ///< Fallen in this round.
  bool arranging_ = false;  ///< In the lit seconds between a round's arrangement and its start in the dark.
};

}  // namespace zd
