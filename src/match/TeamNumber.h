#pragma once

#include "common/Calls.h"
#include "platform/net/NetworkComponent.h"

namespace zd {

/// The side that a character is on: 1 red, 2 blue, 0 none.
class TeamNumber : public NetworkComponent {
 public:
  int teamID() const { return teamID_; }

  void Awake() override {
    View().On(calls::SetTeamID, *this, [this](int id) { teamID_ = id; });
  }

 private:
  int teamID_ = 0;
};

/// The same on a character that no player controls.
class TeamMemberAI final : public TeamNumber {};

}  // namespace zd
