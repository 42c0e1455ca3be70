#pragma once

#include "common/Tags.h"
#include "player/AvatarPart.h"

namespace zd {

/// Who the player's team-mates are.
class Squad : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  bool IsModeSquad = true;
  int TagNumber = tags::kEliminatedNumber;  ///< The squad number that `MyTAG` carries.
  std::string MyRealyTeam;                  ///< The squad's tag, which outlasts elimination.
};

}  // namespace zd
