#include "prototypes/SquadChoosers.h"

#include "common/Tags.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// The squad, and its members. Of equally small squads, the first.
std::pair<std::string, int> Smallest(const std::array<int, tags::kSquadCount>& members) {
  const auto smallest = std::ranges::min_element(members);
  return {tags::Squad(static_cast<int>(smallest - members.begin()) + 1), *smallest};
}

std::array<int, tags::kSquadCount> CountSquads(const Scene& scene) {
  std::array<int, tags::kSquadCount> members{};
  for (int squad = 0; squad < tags::kSquadCount; ++squad)
    members[squad] = std::ssize(scene.FindAllWithTag(tags::Squad(squad + 1)));
  return members;
}

void Choose(const Scene& scene, auto& chooser) {
  std::apply([&](auto... n) { chooser.ChooseSquad(n...); }, CountSquads(scene));
}

}  // namespace

void TeamNow::CheckingForTeam() { Choose(GetScene(), *this); }

void TeamNow::ChooseSquad(int team1, int team2, int team3, int team4, int team5, int team6) {
  std::tie(smallTeamForChoosingTeam, minDistanceForChoosingTeam) = Smallest({team1, team2, team3, team4, team5, team6});
  SetTeam();
}

void TeamNow::SetTeam() {
  // On the second choice its own squad is counted with it. With every other squad full it stays where it is, where
  // choosing again and again would never settle.
  if (!rechecking_ || minDistanceForChoosingTeam < tags::kSquadSize) {
    Self().SetTag(smallTeamForChoosingTeam);
    MyRealyTeam = smallTeamForChoosingTeam;
  }
  CheckNumberTeam();
}

void TeamNow::CheckNumberTeam() {
  // Leaving its former squad may have made room there, so one more choice settles it.
  if (!rechecking_ && std::ssize(GetScene().FindAllWithTag(Self().Tag())) > tags::kSquadSize) {
    rechecking_ = true;
    return CheckingForTeam();
  }
  Self().SetName(Self().Tag());
}

void ChooseteamTest::Start() { Choose(GetScene(), *this); }

void ChooseteamTest::ChooseSquad(int team1, int team2, int team3, int team4, int team5, int team6) {
  std::tie(smallTeam, minDistance) = Smallest({team1, team2, team3, team4, team5, team6});
  Self().SetTag(smallTeam);
}

}  // namespace zd
