#pragma once

#include "match/MatchExit.h"

namespace zd {

class Label;
class LobbyHomeSc;
struct MatchResult;

/// The manager of a match scene, switched on once the room is joined: it spawns the local avatar, and owns the way
/// out of the match.
class ManagGame final : public MatchExit {
 public:
  /// This client's manager; null while it is in no match.
  static ManagGame* Instance(const Scene& scene) { return scene.FindFirst<ManagGame>(); }

  void LeaveRoomInGame() { LeaveRoom(); }

  // For the scene's buttons.
  void PlayAgain();
  void Spectoor();
  void ShowVedioAdNoow() { RunVideo(); }
  /// Asks the home screen, where there is one, for its advert, and takes the spectate button away.
  void ShowVideoRewardddddd();
  /// Puts out the ambient light and the directional ones.
  void StartGame_disblai_light();

  // A results panel that needs no avatar. A match shows the avatar's instead.
  void BeforeLeaveRoom(const MatchResult& result);
  void BeforeLeaveRoomHuntersMode(int score, int kills);

  void Start() override;
  void OnLeftRoom() override;

  // Set by the scene.
  bool IsHuntersMode = false;
  std::string avatarTemplate;
  Handle<Object> DiretcLight1, DiretcLight2;
  Handle<Object> textbeforeclose;  ///< The results panel.
  Handle<Object> SpecButton, EndButtonsForHuntersMode;
  Handle<LobbyHomeSc> Hs;  ///< Unset in a match scene, which has no home screen.
  Handle<Label> winorlose, namePlayer, myRank, myRank2, nuKills, myScore, LobbyText;

 private:
  void ChooseTeam();

  int counterWaitLobbyButton = 6;
};

}  // namespace zd
