#include "match/ManagGame.h"

#include "common/Scenes.h"
#include "platform/math/Bounds.h"
#include "player/LocalPlayer.h"

namespace zd {
namespace {

constexpr Bounds kIslandWaitingArea{{1823.9f, -15, 704}, {2024.9f, -15, 752.8f}};
constexpr Bounds kHuntersWaitingArea{{-3106.95f, 3, -806.45f}, {-2806.95f, 3, -106.45f}};

}  // namespace

int ManagGame::SceneAfterLeaving(bool playAgain) { return playAgain ? scenes::kBackToHunters : scenes::kLobby; }

void ManagGame::Start() {
  if (avatarTemplate.empty()) return GetClient().log.Error("The player template is missing on {}", Self().Name());
  if (GetClient().Get<LocalPlayer>().LocalPlayerInstance) return;
  if (!IsHuntersMode) ChooseTeam();
  Net().Instantiate(avatarTemplate,
                    GetClient().random.PointIn(IsHuntersMode ? kHuntersWaitingArea : kIslandWaitingArea));
}

void ManagGame::ChooseTeam() {
  const bool blue = Net().PlayersOf(Team::Blue).size() < Net().PlayersOf(Team::Red).size();
  GetClient().Get<LocalPlayer>().teamwhere = blue ? 2 : 1;
  Net().SetTeam(blue ? Team::Blue : Team::Red);
}

void ManagGame::OnLeftRoom() {
  GetClient().log.Info("Disconnecting");
  Self().Destroy();
  GetClient().LoadScene(SceneAfterLeaving(IsPlayAgainHuntersMode));
}

}  // namespace zd
