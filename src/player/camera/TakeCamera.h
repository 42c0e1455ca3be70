#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// Lets a player who is out watch this avatar, and passes the camera on when the avatar falls.
class TakeCamera final : public Component {
 public:
  /// Who is watched next.
  enum class Next { TeamMate, AnyPlayer };

  void TakeCameraaa(Next next);
  /// A watched avatar that leaves the room is moved on from, as one that falls is.
  void OnDestroy() override;

 private:
  void SeeIfIAmDead();
  void HandOn() const;
  bool IsWatched() const;

  Next next_ = Next::AnyPlayer;
};

}  // namespace zd
