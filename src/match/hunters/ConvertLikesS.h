#pragma once

#include "match/hunters/PlayersUIManager.h"
#include "platform/scene/Component.h"

namespace zd {

/// The vote relay of the Vorezod Ured scene: it passes each vote that reaches an avatar to the pre-match panel, while
/// the panel is there.
class ConvertLikesS final : public Component {
 public:
  void addvotemap1() { AddVote(1); }
  void addvotemap2() { AddVote(2); }

  Handle<PlayersUIManager> CanvisBeforeStart;

 private:
  void AddVote(int map) {
    if (CanvisBeforeStart) CanvisBeforeStart->AddVoteMap(map);
  }
};

}  // namespace zd
