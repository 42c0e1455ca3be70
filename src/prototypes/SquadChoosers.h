#pragma once

#include "platform/scene/Component.h"

/// Components that put their own object into the smallest of the six squads.
namespace zd {

/// Chooses again if its squad turns out overfull, and names the object after the squad that it ends in.
class TeamNow final : public Component {
 public:
  void Start() override { CheckingForTeam(); }

  /// Counts the members of every squad and chooses.
  void CheckingForTeam();
  void ChooseSquad(int team1, int team2, int team3, int team4, int team5, int team6);
  /// Joins the chosen squad, then checks that it is not overfull.
  void SetTeam();
  void CheckNumberTeam();

  std::string MyRealyTeam;  ///< The squad it joined.

 private:
  std::string smallTeamForChoosingTeam;
  int minDistanceForChoosingTeam = 0;
  bool rechecking_ = false;
};

/// Chooses once.
class ChooseteamTest final : public Component {
 public:
  void Start() override;
  void ChooseSquad(int team1, int team2, int team3, int team4, int team5, int team6);

 private:
  std::string smallTeam;
  int minDistance = 0;
};

}  // namespace zd
