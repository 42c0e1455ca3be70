/*
 * Runs the panel shown before the match. Two repeating timers refill the team rows from the
 * registry, so players who come or go appear without any call, and a third shows the count until
 * the vote replaces it. A click on a map goes out through the local avatar, while the votes
 * counted here come in through AddVoteMap.
 */
#include "match/hunters/PlayersUIManager.h"

#include "frontend/ads/AdsVexolInPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/ChangeClothesAndOther.h"

namespace zd {
namespace {

constexpr Color kLeading = Rgba8{0, 173, 255, 212}.Unpacked();
constexpr Color kTrailing = Rgba8{255, 255, 255, 146}.Unpacked();

}  // namespace

void UIPlayerHuntersMode::SetNameAndLevelPlayer(std::string_view name, int level) {
  NamePlayer->text = DisplayText(name);
  LevelPlayer->text = std::to_string(level);
}

void PlayersUIManager::Start() {
  timers.Every(0, 0.5f, "ShowUIPlayers1", [this] { ShowUIPlayers(1); });
  timers.Every(0, 0.8f, "ShowUIPlayers2", [this] { ShowUIPlayers(2); });
  timers.After(10, "ShowSettingButtonNow", [this] { SettingButton->SetActive(true); });
}

void PlayersUIManager::ShowUIPlayers(int team) {
  const auto members = GetScene().FindFirst<CenterPlayersInMatchScript>()->GetGameObjectTeamTag(tags::Squad(team));
  const Rows& rows = teamRows[team - 1];
  // Rows without a member are hidden, and members beyond the fifth are not shown.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->Self().SetActive(i < members.size());
    if (i >= members.size()) continue;
    rows[i]->SetNameAndLevelPlayer(members[i]->Get<NetworkView>().OwnerName(),
                                   members[i]->Get<ChangeClothesAndOther>().LevelPlayer);
  }
}

void PlayersUIManager::SetAnyText(std::string markup) { TextShow->text = std::move(markup); }

void PlayersUIManager::SetLocalPlayer(PlayerSettingScriptNow& avatar) { LocalPlayer = avatar; }

void PlayersUIManager::SetGameWillStartin(int seconds) {
  if (std::exchange(TimeRun, true)) return;
  time = seconds;
  timers.Every(0, 1, "TimerGameWillStart", [this] { TimerGameWillStart(); });
}

void PlayersUIManager::TimerGameWillStart() {
  // A count of 3 shows 3, then 2, and the third tick shows the starting text instead of 1.
  if (time > 1) return SetAnyText(StartCount::Banner(time--));
  SetAnyText("Starting Game..");
  timers.Cancel("TimerGameWillStart");
}

void PlayersUIManager::StartVote() {
  HideText();
  // Otherwise the next tick would write over the text just cleared.
  timers.Cancel("TimerGameWillStart");
  VoteUI->SetActive(true);
}

void PlayersUIManager::ChosseMap(int map) {
  // The avatar is tested first, so a click made before SetLocalPlayer does not use up the player's
  // one choice.
  if (LocalPlayer && !std::exchange(IsChooseBefore, true)) LocalPlayer->huntersStart.IchosseMap(map);
}

void PlayersUIManager::AddVoteMap(int map) {
  MapChoice& chosen = maps[map - 1];
  chosen.NumberLike->text = std::to_string(++chosen.likes);
  ClickForMap->Play();
  // On a tie both markers take the leading tint, though WinningMap then gives map 1: 2 against 2
  // lights both.
  const int most = std::max(maps[0].likes, maps[1].likes);
  for (const MapChoice& choice : maps) choice.marker->color = choice.likes == most ? kLeading : kTrailing;
}

void PlayersUIManager::IWantGoLobby() {
  if (auto* adverts = GetScene().FindFirst<AdsVexolInPlayer>()) adverts->ShowAdbiniNow();
  GoLobbyPanal->SetActive(false);
}

void PlayersUIManager::DestoUSelf() { Self().Destroy(); }

}  // namespace zd
