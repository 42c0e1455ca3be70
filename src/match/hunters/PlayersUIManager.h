#pragma once

#include <array>

#include "match/hunters/HuntersRounds.h"
#include "platform/scene/Component.h"

namespace zd {

class AudioSource;
class Image;

/// One player's row on the pre-match panel.
class UIPlayerHuntersMode final : public Component {
 public:
  void SetNameAndLevelPlayer(std::string_view name, int level);

  Handle<Label> NamePlayer, LevelPlayer;
};

/// The panel before a Vorezod Ured match: both teams, the count, the vote, and a way back to the lobby.
class PlayersUIManager final : public Component {
 public:
  using Rows = std::array<Handle<UIPlayerHuntersMode>, HuntersRounds::kTeamSize>;
  struct MapChoice {
    Handle<Label> NumberLike;
    Handle<Image> marker;  ///< Its tint shows whether the map leads.
    int likes = 0;
  };

  void SetAnyText(std::string markup);
  void HideText() { SetAnyText(""); }
  void SetLocalPlayer(PlayerSettingScriptNow& avatar);
  /// Only the first call counts.
  void SetGameWillStartin(int seconds);

  // Maps are numbered 1 and 2.
  void StartVote();
  void ChosseMap(int map);
  void AddVoteMap(int map);
  /// Map 2 needs strictly more votes.
  int WinningMap() const { return maps[1].likes > maps[0].likes ? 2 : 1; }

  void IWantGoLobby();
  void DestoUSelf();

  void Start() override;

  Handle<Label> TextShow;
  std::array<Rows, 2> teamRows;
  Handle<Object> VoteUI, SettingButton, GoLobbyPanal;
  std::array<MapChoice, 2> maps;
  Handle<AudioSource> ClickForMap;

 private:
  void ShowUIPlayers(int team);
  void TimerGameWillStart();

  Handle<PlayerSettingScriptNow> LocalPlayer;
  int time = 0;
  bool TimeRun = false;
  bool IsChooseBefore = false;
};

}  // namespace zd
