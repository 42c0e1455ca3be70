#include "prototypes/SquadChoosers.h"

#include "common/Tags.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// Of equally small squads, the first.
std::string ChooseSquad(const Scene& scene) {
  std::string smallest = tags::Squad(1);
  for (int squad = 2; squad <= tags::kSquadCount; ++squad) {
    if (scene.FindAllWithTag(tags::Squad(squad)).size() < scene.FindAllWithTag(smallest).size())
      smallest = tags::Squad(squad);
  }
  return smallest;
}

}  // namespace

void TeamNow::Start() {
  const auto members = [this](const std::string& squad) { return std::ssize(GetScene().FindAllWithTag(squad)); };
  Self().SetTag(ChooseSquad(GetScene()));
  if (members(Self().Tag()) > tags::kSquadSize) {
    // Leaving its former squad may have made room there. With every squad full, it stays where it is.
    const std::string other = ChooseSquad(GetScene());
    if (members(other) < tags::kSquadSize) Self().SetTag(other);
  }
  Self().SetName(Self().Tag());
}

void ChooseteamTest::Start() { Self().SetTag(ChooseSquad(GetScene())); }

}  // namespace zd
