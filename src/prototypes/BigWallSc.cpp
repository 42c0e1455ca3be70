/*
 * Turns on the box collider of each object in Walls.
 */
#include "prototypes/BigWallSc.h"

#include "platform/physics/Colliders.h"
#include "world/Showing.h"

namespace zd {

void BigWallSc::EnableWallBox() {
  for (const Handle<Object>& wall : Walls) Enable<BoxCollider>(wall, true);
}

}  // namespace zd
