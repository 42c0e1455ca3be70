#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zd {

/// Lets a player who is out watch this avatar, and passes the camera on when the avatar falls.
class TakeCamera final : public Component {
 public:
  /// Who is watched next.
  enum class Next { TeamMate, AnyPlayer };

  /// For `Next::TeamMate`, `team` is the tag of those among whom the camera moves on: the tag that this avatar
  /// carries will have changed by then, as a fallen one leaves his team.
  void TakeCameraaa(Next next, std::string_view team = {});
  /// A watched avatar that leaves the room is moved on from, as one that falls is.
  void OnDestroy() override;

 private:
  void SeeIfIAmDead();
  void HandOn() const;
  bool IsWatched() const;

  Next next_ = Next::AnyPlayer;
  std::string team_;
};

}  // namespace zd
