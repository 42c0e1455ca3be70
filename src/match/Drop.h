#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// The aeroplane ride, the jump, the glide and the landing.
class Drop : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// From then on, hits hurt and loot can be taken.
  bool HasBoarded() const { return IsStartGame && GONowToPlane; }

  bool IsStartGame = false;   ///< The start count has run out.
  bool GONowToPlane = false;  ///< The master has called everyone aboard. Neither flag is cleared again.
  bool IminPlane = false;
  bool IjumpedAndImInAir = false;  ///< From the jump until landing.
  bool ImInGlider = false;
  bool StopSendYourClother = false;  ///< Landed: the outfit is no longer sent again, and the zone can hurt.
};

}  // namespace zd
