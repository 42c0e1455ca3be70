#pragma once

#include <fmt/format.h>

#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

/// What the avatar's results panel and the match manager's have in common.
namespace zd {

struct MatchResult {
  bool won;
  std::string_view name;
  int rank, kills, score;
};

template <class Panel>
void WriteResult(const Panel& panel, const MatchResult& result) {
  panel.winorlose->text = result.won ? "ZANDRIFT !" : "BETTER LUCK NEXT TIME!";
  panel.namePlayer->text = DisplayText(result.name);
  panel.myRank->text = panel.myRank2->text = fmt::format("#{}", result.rank);
  panel.nuKills->text = std::to_string(result.kills);
  panel.myScore->text = std::to_string(result.score);
}

/// One second of the count on the lobby button. True once it has run out.
inline bool CountDownToLobby(Label& caption, int& secondsLeft) {
  const bool over = secondsLeft == 0;
  caption.text = over ? "Lobby" : fmt::format("Lobby({})", secondsLeft--);
  return over;
}

}  // namespace zd
