#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// The end of the player's match: win or loss, the results panel and the records.
class Results : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  bool IsGameEnd = false;  ///< The match is over for this player.
  int numberKiller = 0;    ///< His kills.
  int myScoreeer = 0;      ///< His score, which is paid in coins.
};

}  // namespace zd
