/*
 * Files colliders in two bounding-volume trees, one for solids and one for triggers, and searches
 * them by box or by line. A change only queues the collider; both searches first run Refile, which
 * brings the trees up to date. Each collider stores its own queue slot and leaf, so it can be
 * removed without a search.
 */
#include "platform/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/Bullet.h"
#include "platform/physics/Collider.h"

namespace zd {
namespace {

// What has moved once is likely to move again: it may go this far before the tree has to change.
constexpr float kRoomToMove = 4;
// Scenes are built row by row, which makes a lopsided tree: rebuild it after this many arrive at once.
constexpr int kBulkArrival = 512;
constexpr int kLeavesPairedByHand = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Gatherer : btDbvt::ICollide {
  explicit Gatherer(std::vector<Collider*>& found) : found(found) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*>& found;
};

}  // namespace

ColliderIndex::ColliderIndex() : solids_(std::make_unique<btDbvt>()), triggers_(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::MarkStale(Collider& collider) {
  // However often it moves between two searches, a collider is queued once.
  if (collider.staleSlot_ >= 0) return;
  collider.staleSlot_ = stale_.size();
  stale_.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
  // Leaves a gap, because erasing would shift the others away from their stored slots.
  if (collider.staleSlot_ >= 0) stale_[std::exchange(collider.staleSlot_, -1)] = nullptr;
  if (collider.leaf_) Tree(collider.filedAsTrigger_).remove(std::exchange(collider.leaf_, nullptr));
}

void ColliderIndex::Near(const Bounds& area, Kind kind, std::vector<Collider*>& found) {
  Refile();
  Gatherer gatherer(found);
  const btDbvt& tree = Tree(kind == Kind::Trigger);
  tree.collideTV(tree.m_root, VolumeOf(area), gatherer);
}

std::vector<Collider*> ColliderIndex::Along(Vec3 from, Vec3 to) {
  Refile();
  std::vector<Collider*> found;
  Gatherer gatherer(found);
  btDbvt::rayTest(solids_->m_root, ToBullet(from), ToBullet(to), gatherer);
  return found;
}

void ColliderIndex::Refile() {
  int arrivals = 0;
  for (Collider* collider : stale_) {
    if (collider) arrivals += File(*collider);
  }
  stale_.clear();
  if (arrivals < kBulkArrival) return;
  solids_->optimizeTopDown(kLeavesPairedByHand);
  triggers_->optimizeTopDown(kLeavesPairedByHand);
}

bool ColliderIndex::File(Collider& collider) {
  // Without this reset, later calls of MarkStale would take the collider for still queued.
  collider.staleSlot_ = -1;
  // Runs before filedAsTrigger_ changes, since Remove needs the old value to pick the tree that
  // holds the leaf. The collider is then inserted again below.
  if (collider.filedAsTrigger_ != collider.isTrigger) Remove(collider);
  collider.filedAsTrigger_ = collider.isTrigger;
  const Bounds extent = collider.WorldShape().Extent();
  if (!collider.leaf_) {
    collider.leaf_ = Tree(collider.isTrigger).insert(VolumeOf(extent), &collider);
    return true;
  }
  // A leaf starts out tight and gains room at the first move out of it: an extent of 0 to 2 that
  // shifts to 3 to 5 gets a leaf from -1 to 9.
  if (!collider.leaf_->volume.Contain(VolumeOf(extent))) {
    btDbvtVolume roomy = VolumeOf(Grown(extent, kRoomToMove));
    Tree(collider.isTrigger).update(collider.leaf_, roomy);
  }
  return false;
}

}  // namespace zd
