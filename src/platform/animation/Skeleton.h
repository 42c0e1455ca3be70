#pragma once

#include <span>
#include <vector>

#include "platform/animation/AnimationGraph.h"
#include "platform/scene/Handle.h"

namespace zd {

class Object;

/// The objects that an animator drives, with the pose they were built in. Several may share one bone's name, as the
/// limbs of different outfits do.
class Skeleton {
 public:
  /// Gives each active bone its target's value in `pose`. The first call looks the bones up below `root`.
  void Apply(Object& root, std::span<const AnimationGraph::Target> targets, std::span<const Vec3> pose);

 private:
  struct Joint {
    void Set(Vec3 value) const;

    Handle<Object> bone;
    int target;
    Clip::Channel channel;
    Vec3 restVector;  ///< Position or scale.
    Quat restRotation;
  };

  void Bind(Object& bone, std::string_view name, std::span<const AnimationGraph::Target> targets);

  std::vector<Joint> joints_;
  bool bound_ = false;
};

}  // namespace zd
