#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// Lets a player who is out watch this avatar, and passes the camera on when the avatar falls.
class TakeCamera final : public Component {
 public:
  /// Who is watched next.
  enum class Next { TeamMate, AnyPlayer };

  void TakeCameraaa(Next next);

 private:
  void SeeIfIAmDead(Next next);
};

}  // namespace zd
