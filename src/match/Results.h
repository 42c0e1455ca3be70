#pragma once

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;
class Object;

/// The end of the player's match: win or loss, the results panel and the records.
class Results : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// Declares the win once nobody else is left but the player's squad.
  void CheckWin();
  /// Ends the match of a player who has died. His rank is the number still alive, himself included; the last of all
  /// has won after all.
  void Eliminate();

  /// The panel's buttons.
  void LobbyPreesPress();
  void VideoPreesPress();

  bool IsGameEnd = false;  ///< The match is over for this player.
  int numberKiller = 0;    ///< His kills.
  int myScoreeer = 0;      ///< His score, which is paid in coins.

  // Set by the template.
  Handle<Object> BeforeEndOb;  ///< The panel.
  Handle<Object> VideoAdButton;
  Handle<Label> winorlose, namePlayer, myRank, myRank2, nuKills, myScore, LobbyText;

 private:
  struct Outcome;

  void Conclude(const Outcome& outcome, int rank);
  void HideHud();
  void HideControls();
  void BeforeLeaveRoom(bool won, int rank);
  void WaitToLobby();
  void Record(bool won, int points);
  void SendNewRecord();
  void StartDance();
  void Dance(int number);

  int counterWaitLobbyButton = 6;
  bool CanPressLobby = false;
};

}  // namespace zd
