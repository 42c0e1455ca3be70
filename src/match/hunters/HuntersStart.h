#pragma once

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class ConvertLikesS;
class PlayersUIManager;

/// Vorezod Ured until play begins: the choice of team, the start count, the vote and the choice of map.
class HuntersStart : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// On every copy.
  void SetUp();

  /// Tells everyone the avatar's team and level; team 0 counts for neither side.
  void SendTeam(int team);
  /// The vote buttons, for map 1 or 2.
  void IchosseMap(int map);

  // From the match relay.
  void DoVoteMap();
  void DoThatForStartPlatHuntersMode(bool started, int map);

  int FinalMapChoosen = 0;  ///< 1 or 2, once the match has started.

 private:
  void SetUpOwner();
  void CheckTeamForHuntersMode();
  void CheckStartCountHuntersMode();
  void StartCountFornoMaster();
  void BeginCount(bool counting);
  void CounteringTimeHuntersMode();
  void ArmMastersDecisions();
  void ArmFallbacks();
  void DoLikeMap(int map);
  void AnnounceMap(int map);
  void CloseRoom();

  Handle<PlayersUIManager> CanvasPlayersBeforeMatch;
  int MyLevel = 0;
  int time = 0;                     ///< Seconds left of the count.
  int NumberPlayertoStartGame = 0;  ///< Stays 0 on other copies, so that whoever joins counts at once.
  bool RealyStartCount = false;
  bool IsStartGameHuntersMode = false;
  Handle<ConvertLikesS> ConvertLikesOb;
  int Map1Likes = 0, Map2Likes = 0;  ///< The votes that came through this avatar: its player's own.
};

}  // namespace zd
