/*
 * Writes a pose onto a tree of objects. The first Apply records a joint for each match of object
 * and target, with its rest values; later calls reuse those joints, so `targets` and `pose` must
 * keep their order.
 */
#include "platform/animation/Skeleton.h"

#include "platform/scene/Object.h"

namespace zd {

void Skeleton::Apply(Object& root, std::span<const AnimationGraph::Target> targets, std::span<const Vec3> pose) {
  if (!std::exchange(bound_, true)) Bind(root, "", targets);
  for (const Joint& joint : joints_) {
    if (joint.bone && joint.bone->IsActive()) joint.Set(pose[joint.target]);
  }
}

// Matches by name alone, at any depth, so objects that share a name are all driven. The rest
// values are read before Apply sets anything.
void Skeleton::Bind(Object& bone, std::string_view name, std::span<const AnimationGraph::Target> targets) {
  for (int i = 0; i < std::ssize(targets); ++i) {
    if (targets[i].bone != name) continue;
    const Vec3 rest = targets[i].channel == Clip::Channel::Scale ? bone.LocalScale() : bone.LocalPosition();
    joints_.push_back({bone, i, targets[i].channel, rest, bone.LocalRotation()});
  }
  for (Object* child : bone.Children())
    Bind(*child, child->Name().empty() ? "unnamed" : child->Name().c_str(), targets);
}

// Starts from the rest value each time, so nothing builds up from frame to frame.
void Skeleton::Joint::Set(Vec3 value) const {
  switch (channel) {
    case Clip::Channel::Position: bone->SetLocalPosition(restVector + value); break;
    case Clip::Channel::Rotation: bone->SetLocalRotation(restRotation * Euler(value)); break;
    case Clip::Channel::Scale: bone->SetLocalScale(restVector * value); break;
  }
}

}  // namespace zd
