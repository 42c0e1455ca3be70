/*
 * Receives the network call that starts the zone, moves the zone to the chosen layout and sets its
 * timeline going.
 */
#include "match/zone/FxActiveBlueMap.h"

#include "common/Calls.h"
#include "match/zone/ManaBlue.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// Local positions of the zone.
constexpr Vec3 kLayouts[FxActiveBlueMap::kLayoutCount] = {
    {868, 20, 541.66f},      {583, 20, -1660.4f},     {378, 58.5f, -1248},       {370.22f, 79.76f, -285.35f},
    {-10.7f, 15, -1833.3f},  {-949.7f, 15, -1444.4f}, {-647.3f, 37.3f, -949.3f}, {-602.1f, 25.6f, -36.3f},
    {-252.4f, 8.4f, 623.1f}, {390.2f, 28.1f, 90.2f},
};

}  // namespace

void FxActiveBlueMap::Awake() {
  BlueZone = GetScene().FindFirst<ManaBlue>();
  View().On(calls::ActiveBlueZone, *this, &FxActiveBlueMap::ActiveBlueZone);
}

void FxActiveBlueMap::ActiveBlueZone(bool active, int layout) {
  // A second start would run another chain of stages beside the first.
  if (!active || BlueZone->YesActiveMap) return;
  // The move must come before StartMoveZone, which copies the zone's position to the white circle.
  // Layout 1 takes the first entry.
  if (layout >= 1 && layout <= kLayoutCount) BlueZone->Self().SetLocalPosition(kLayouts[layout - 1]);
  BlueZone->StartMoveZone();
}

}  // namespace zd
