#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/physics/Obstacles.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace zd {
namespace {

constexpr int kMostSlides = 4;
constexpr float kNegligible = 1e-3f;
constexpr float kSnapDown = 0.4f;
constexpr float kSnapPerUnitWalked = 1.5f;
// A direct shift beyond both of these is a teleport.
constexpr float kLongestShift = 2;
constexpr float kFastestShift = 40;  // Units a second.

/// One move of a character, worked out on the centre of its capsule.
class Stride {
 public:
  /// `stoodAt` is where the capsule's centre was when the last move ended, if it has moved since it was enabled.
  Stride(const CharacterController& character, Physics& physics, const Volume& capsule, Vec3 motion,
         std::optional<Vec3> stoodAt)
      : at(capsule.center),
        physics_(physics),
        halfHeight_(capsule.size.x + capsule.size.y),
        stepOffset_(character.stepOffset),
        leastUpward_(std::cos(glm::radians(character.slopeLimit))),
        snap_(std::max(kSnapDown, kSnapPerUnitWalked * glm::length(Flat(motion)))),
        obstacles_(capsule) {
    RiseOutOfTerrain();
    const Bounds reach =
        Grown({glm::min(at, at + motion), glm::max(at, at + motion)}, halfHeight_ + stepOffset_ + snap_);
    obstacles_.Gather(physics.SolidsNear(reach), character.Self(), reach, stoodAt);
    at = obstacles_.PushOut(at);
  }

  void Walk(Vec3 motion, bool mayStep) {
    const Vec3 start = at;
    const bool blocked = SlideAlong(motion);
    if (blocked && mayStep) StepUp(start, motion);
    RiseOutOfTerrain();
  }

  void Rise(float height) {
    const std::optional<Obstacles::Hit> hit = obstacles_.Sweep(at, kUp * height);
    at.y += height * (hit ? hit->fraction : 1);
  }

  /// Slides off whatever is too steep. True if it landed.
  bool Fall(float depth) {
    Vec3 motion = -kUp * depth;
    for (int slide = 0; slide < kMostSlides; ++slide) {
      const std::optional<Obstacles::Hit> hit = Advance(motion);
      if (RiseOutOfTerrain() || (hit && CanStandOn(*hit))) return true;
      if (!hit) return false;
      motion -= hit->normal * glm::dot(motion, hit->normal);
    }
    return true;  // Wedged between steep faces, which carry it.
  }

  /// Drops to ground that is close below, or stays where it is.
  bool SnapDown() {
    const Vec3 start = at;
    Vec3 motion = -kUp * snap_;
    const std::optional<Obstacles::Hit> hit = Advance(motion);
    if (RiseOutOfTerrain() || (hit && CanStandOn(*hit))) return true;
    at = start;
    return false;
  }

  Vec3 at;

 private:
  /// Goes as far as it can, and leaves in `motion` what remains.
  std::optional<Obstacles::Hit> Advance(Vec3& motion) {
    const std::optional<Obstacles::Hit> hit = obstacles_.Sweep(at, motion);
    const Vec3 done = motion * (hit ? hit->fraction : 1);
    at += done;
    motion -= done;
    return hit;
  }

  /// Keeps its horizontal speed up a walkable slope. True if it met something steeper.
  bool SlideAlong(Vec3 motion) {
    const Vec3 intended = motion;
    bool blocked = false;
    for (int slide = 0; slide < kMostSlides && glm::dot(motion, intended) > 0; ++slide) {
      const std::optional<Obstacles::Hit> hit = Advance(motion);
      if (!hit) break;
      if (hit->normal.y >= leastUpward_) {
        motion.y = -glm::dot(Flat(motion), hit->normal) / hit->normal.y;
      } else {
        const Vec3 wall = Normalized(Flat(hit->normal));
        motion = Flat(motion) - wall * std::min(glm::dot(motion, wall), 0.0f);
        blocked = true;
      }
    }
    return blocked;
  }

  /// Tries the same motion over the obstacle, and keeps the result if that leads further and onto a step.
  void StepUp(Vec3 start, Vec3 motion) {
    const Vec3 unstepped = std::exchange(at, start);
    Rise(stepOffset_);
    SlideAlong(motion);
    Vec3 down = kUp * (start.y - at.y - kSnapDown);
    const std::optional<Obstacles::Hit> hit = Advance(down);
    const bool onStep = hit && hit->point.y <= start.y - halfHeight_ + stepOffset_ && CanStandOn(*hit);
    if (!onStep || glm::dot(at - unstepped, motion) <= 0) at = unstepped;
  }

  /// On the edge of a step the capsule is touched at a slant, so there the step's top decides.
  bool CanStandOn(const Obstacles::Hit& hit) const {
    constexpr float kInset = 0.08f, kProbe = 0.3f, kLeastSupport = 0.05f;
    if (hit.normal.y >= leastUpward_) return true;
    if (hit.normal.y < kLeastSupport) return false;
    const Vec3 within = hit.point - Normalized(Flat(hit.normal)) * kInset;
    const std::optional<Impact> top = hit.collider->WorldShape().Cast(within + kUp * kProbe, within - kUp * kProbe);
    return top && top->normal.y >= leastUpward_;
  }

  /// True if the capsule's foot was on or under the terrain.
  bool RiseOutOfTerrain() {
    const std::optional<float> ground = physics_.TerrainHeight(at);
    if (!ground || at.y > *ground + halfHeight_) return false;
    at.y = *ground + halfHeight_;
    return true;
  }

  Physics& physics_;
  float halfHeight_;
  float stepOffset_;
  float leastUpward_;
  float snap_;
  Obstacles obstacles_;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
  if (!IsRunning() || !std::isfinite(glm::length(motion))) return;
  Volume capsule = WorldShape();
  const Vec3 toObject = Self().Position() - capsule.center;
  const Vec3 shift = Self().Position() - lastEnd_.value_or(Self().Position());
  const std::optional<Vec3> stoodAt = lastEnd_ ? std::optional(capsule.center - shift) : std::nullopt;
  if (glm::length(shift) < std::max(kLongestShift, kFastestShift * DeltaTime())) {
    capsule.center -= shift;
    motion += shift;
  } else {
    grounded_ = false;
  }

  Stride stride(*this, World(), capsule, motion, stoodAt);
  stride.Walk(Flat(motion), grounded_);
  if (motion.y > kNegligible) {
    stride.Rise(motion.y);
    grounded_ = false;
  } else {
    grounded_ = (grounded_ && stride.SnapDown()) || stride.Fall(-motion.y);
  }
  Self().SetPosition(stride.at + toObject);
  lastEnd_ = Self().Position();
  Reshape();
}

Volume CharacterController::WorldShape() const {
  Volume capsule = Upright(Volume::Kind::Capsule, radius, height + 2 * skinWidth);
  capsule.rotation = kNoRotation;
  return capsule;
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  World().triggers_.AddVisitor(*this);
}

void CharacterController::OnDisable() {
  Collider::OnDisable();
  World().triggers_.RemoveVisitor(*this);
  lastEnd_.reset();
  grounded_ = false;
}

}  // namespace zd
