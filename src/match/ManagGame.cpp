/*
 * Spawns the local avatar when the match scene starts and runs the ways out of the match. Outside
 * hunters mode Start picks a team first, then instantiates the avatar at a random point of the
 * waiting area. PlayAgain has to set its choice before the room is left, because
 * MatchExit::OnLeftRoom reads it to pick the next scene.
 */
#include "match/ManagGame.h"

#include "frontend/home/LobbyHomeSc.h"
#include "match/ResultsSheet.h"
#include "match/hunters/ForExitorPlayAgain.h"
#include "platform/math/Bounds.h"
#include "platform/render/Environment.h"
#include "player/LocalPlayer.h"
#include "world/Showing.h"

namespace zd {
namespace {

// Both corners of an area share one height, here -15, so a random point varies only across the
// ground.
constexpr Bounds kIslandWaitingArea{{1823.9f, -15, 704}, {2024.9f, -15, 752.8f}};
constexpr Bounds kHuntersWaitingArea{{-3106.95f, 3, -806.45f}, {-2806.95f, 3, -106.45f}};

}  // namespace

void ManagGame::Start() {
  if (avatarTemplate.empty()) return GetClient().log.Error("The player template is missing on {}", Self().Name());
  // A local avatar that already exists is kept, and the team is not chosen again.
  if (GetClient().Get<LocalPlayer>().LocalPlayerInstance) return;
  if (!IsHuntersMode) ChooseTeam();
  Net().Instantiate(avatarTemplate,
                    GetClient().random.PointIn(IsHuntersMode ? kHuntersWaitingArea : kIslandWaitingArea));
}

void ManagGame::ChooseTeam() {
  // A tie goes to red: with 3 against 3 the test fails, and teamwhere becomes 1.
  const bool blue = Net().PlayersOf(Team::Blue).size() < Net().PlayersOf(Team::Red).size();
  GetClient().Get<LocalPlayer>().teamwhere = blue ? 2 : 1;
  Net().SetTeam(blue ? Team::Blue : Team::Red);
}

void ManagGame::OnLeftRoom() {
  GetClient().log.Error("Disconnecting");
  Self().Destroy();
  MatchExit::OnLeftRoom();
}

void ManagGame::PlayAgain() {
  if (!ChooseToPlayAgain()) return;
  if (auto* exit = GetScene().FindFirst<ForExitorPlayAgain>()) exit->PlayAgain();
  LeaveRoom();
}

void ManagGame::Spectoor() { textbeforeclose->SetActive(false); }

void ManagGame::ShowVideoRewardddddd() {
  if (Hs) Hs->ShowAds();
  SpecButton->SetActive(false);
}

void ManagGame::StartGame_disblai_light() {
  GetClient().Get<Environment>().ambientIntensity = 0;
  SetAllActive(std::array{DiretcLight1, DiretcLight2}, false);
}

void ManagGame::BeforeLeaveRoom(const MatchResult& result) {
  textbeforeclose->SetActive(true);
  WriteResult(*this, result);
  SpecButton->SetActive(false);
  // From 6 the caption runs down to Lobby(1) in six ticks; the seventh writes Lobby and stops the
  // timer.
  timers.Every(0, 1, "WaitToLobby", [this] {
    if (CountDownToLobby(*LobbyText, counterWaitLobbyButton)) timers.Cancel("WaitToLobby");
  });
}

void ManagGame::BeforeLeaveRoomHuntersMode(int score, int kills) {
  myScore->text = std::to_string(score);
  nuKills->text = std::to_string(kills);
  timers.After(2, "ShowButtonsEndHuntersMode", [this] { EndButtonsForHuntersMode->SetActive(true); });
}

}  // namespace zd
