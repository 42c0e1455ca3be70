/*
 * Moves an object along a path over the navigation mesh, one step a frame. SetDestination stores
 * the goal and Plan turns it into `corners_`, from which LateUpdate takes its steps through
 * Advance before it settles the height with a ray and turns the object with Face. `leftAt_` keeps
 * the last position, so a push from elsewhere shows as a gap and causes a new plan. Plan reads
 * `destination_` unchecked, so it must be set first.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>

#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr float kOnMeshReach = 2;
constexpr float kWarpReach = 10;
constexpr float kNoticeableMove = 1;
constexpr float kNoticeableShareOfWay = 0.1f;
// The mesh only approximates the ground, which is looked for this far above and below the feet.
constexpr float kGroundAbove = 2, kGroundBelow = 4;

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
  if (!IsRunning()) return;
  // A far goal may drift further before a new search: 50 units away it takes 5, while at 10 units
  // or nearer it takes 1.
  const float slack = std::max(kNoticeableMove, kNoticeableShareOfWay * glm::distance(Self().Position(), destination));
  const bool planned = destination_ && glm::distance(destination, plannedFor_) < slack;
  destination_ = destination;
  if (!planned) Plan();
}

bool NavAgent::Warp(Vec3 position) {
  const std::optional<Vec3> nearest = Surface() ? Surface()->Nearest(position, kWarpReach) : std::nullopt;
  if (!nearest) return false;
  Self().SetPosition(*nearest);
  DropDestination();
  return true;
}

bool NavAgent::IsOnMesh() const { return Surface() && Surface()->Nearest(Self().Position(), kOnMeshReach); }

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = Self().Position();
  for (auto corner = corners_.rbegin(); corner != corners_.rend(); ++corner) {
    distance += glm::distance(from, *corner);
    from = *corner;
  }
  return distance;
}

void NavAgent::LateUpdate() {
  velocity_ = Vec3(0);
  if (!destination_ || DeltaTime() == 0) return;
  const Vec3 from = Self().Position();
  if (glm::distance(from, leftAt_) > kNoticeableMove || (corners_.empty() && planAgainAtEnd_)) Plan();
  if (stopped_ || HasArrived()) {
    // Starting from rest again makes the agent speed up anew after a halt.
    pace_ = 0;
    return;
  }

  pace_ = MoveTowards(pace_, speed, acceleration * DeltaTime());
  leftAt_ = Advance(from, pace_ * DeltaTime());
  const auto ground = GetClient().Get<Physics>().Linecast(leftAt_ + kUp * kGroundAbove, leftAt_ - kUp * kGroundBelow,
                                                          {.ignore = &Self(), .sceneryOnly = true});
  if (ground) leftAt_.y = ground->point.y;
  Self().SetPosition(leftAt_);
  velocity_ = (leftAt_ - from) / DeltaTime();
  Face(Flat(velocity_));
}

NavSurface* NavAgent::Surface() const { return GetScene().FindFirst<NavSurface>(); }

void NavAgent::DropDestination() {
  destination_.reset();
  corners_.clear();
  velocity_ = Vec3(0);
  pace_ = 0;
}

void NavAgent::Plan() {
  plannedFor_ = *destination_;
  leftAt_ = Self().Position();
  const NavSurface::Path path = Surface() ? Surface()->FindPath(leftAt_, plannedFor_) : NavSurface::Path{};
  // Reversed, so that Advance can drop a passed corner from the back without shifting the others.
  corners_.assign(path.corners.rbegin(), path.corners.rend());
  // A shortened path that ends within 10 units is taken as final, or an agent that can get no
  // closer could search again and again.
  planAgainAtEnd_ = path.cutShort && RemainingDistance() > kWarpReach;
}

// The path may be out of date by a little, so the straight distance to the goal as it is now must agree.
bool NavAgent::HasArrived() const {
  return corners_.empty() || (glm::distance(Self().Position(), *destination_) <= stoppingDistance &&
                              RemainingDistance() <= stoppingDistance);
}

Vec3 NavAgent::Advance(Vec3 position, float distance) {
  while (!corners_.empty()) {
    // Height is left out, as the feet follow the ground and not the mesh. One step may pass
    // several corners: with 5 to go and corners 2 and then 4 further on, it drops the first and
    // ends three quarters of the way to the second.
    const float ahead = glm::length(Flat(corners_.back() - position));
    if (ahead > distance) return glm::mix(position, corners_.back(), distance / ahead);
    distance -= ahead;
    position = corners_.back();
    corners_.pop_back();
  }
  return position;
}

void NavAgent::Face(Vec3 direction) {
  const float angle = Angle(Self().Forward(), direction);
  if (angularSpeed == 0 || direction == Vec3(0) || angle == 0) return;
  // The fraction is this frame's turn over the whole one: 360 degrees a second for 0.02 s is 7.2
  // degrees, or 0.08 of a 90 degree turn. Slerp clamps it, so a long frame cannot turn too far.
  Self().SetRotation(Slerp(Self().Rotation(), LookRotation(direction), angularSpeed * DeltaTime() / angle));
}

}  // namespace zd
