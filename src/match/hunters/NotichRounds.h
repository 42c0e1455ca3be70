#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace zd {

class AudioSource;
class Label;

/// The banners of Vorezod Ured: which round comes, how the last one went, and the end table.
class NotichRounds final : public Component {
 public:
  enum class Result { None, Win, Lose };

  /// Announces a round from 1 to 3, after the result of the one before if there is any.
  void ShowRound(int round, Result previous);
  void EndMatch(int WhoWin, int MyTeam, int ResultTeam1, int ResultTeam2);

  std::array<Handle<Object>, 3> roundBanners;
  Handle<Object> Win, Lose, EndTable;
  Handle<Label> WinRound, LoseRound;
  Handle<Label> WinOrLoseText, ResultMyTeam, ResultEnimies;
  Handle<AudioSource> WinOrLoseFX, NewRoundFX;

 private:
  void GoNextRound(int round, float seconds);
  void HideNotich();
};

}  // namespace zd
