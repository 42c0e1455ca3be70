#pragma once

#include "match/MatchExit.h"

namespace zd {

/// The way out of a Vorezod Ured room: home, or into another room. The match's manager asks for the same scene in the
/// same frame, so it is loaded once.
class ForExitorPlayAgain final : public MatchExit {
 public:
  /// Makes the next leaving of the room lead into another one, and shows that something is happening.
  void PlayAgain();
  void ShowAd() { RunVideo(); }
};

}  // namespace zd
