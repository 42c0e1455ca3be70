#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

/// The manager of a match scene, switched on once the room is joined: it spawns the local avatar, and owns the way
/// out of the match.
class ManagGame final : public NetworkComponent {
 public:
  /// This client's manager; null while it is in no match.
  static ManagGame* Instance(const Scene& scene) { return scene.FindFirst<ManagGame>(); }

  static int SceneAfterLeaving(bool playAgain);

  void LeaveRoomInGame() { Net().LeaveRoom(); }

  void Awake() override { Net().Listen(*this); }
  void Start() override;
  void OnLeftRoom() override;

  bool IsHuntersMode = false;
  std::string avatarTemplate;
  bool IsPlayAgainHuntersMode = false;  ///< Leaving leads to a new Vorezod Ured room rather than to the lobby.

 private:
  void ChooseTeam();
};

}  // namespace zd
