#pragma once

#include <vector>

#include "platform/net/NetworkView.h"

namespace zd {

/// Makes the other copies follow the owner's position and rotation, smoothly and a little behind. It uses the view of
/// its object or the nearest parent. A copy snaps after a teleport: a move too fast for any travel, or one announced.
class TransformSync final : public Component {
 public:
  enum class Space { World, Local };

  explicit TransformSync(Space space = Space::World) : space_(space) {}

  /// On the owner's copy: the move of this frame is a jump, however short.
  void MarkTeleport() { ++teleports_; }

  void Awake() override;
  void Update() override;

 private:
  struct Sample {
    double time = 0;  // On the owner's clock.
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  void Write(StateStream& stream);
  void Read(StateStream& stream);
  void Place(Vec3 position, Quat rotation);

  Space space_;
  NetworkView* view_ = nullptr;
  std::uint8_t teleports_ = 0;
  std::optional<Sample> written_;

  std::vector<Sample> samples_;  // Oldest first; the first is the last one that has been passed.
  double playhead_ = 0;          // The owner's time that this copy shows.
  double interval_ = 0.1;        // The usual time between samples.
};

}  // namespace zd
