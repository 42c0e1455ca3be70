/*
 * Plants at most one tuft per tick.
 */
#include "world/detail/SwGra.h"

#include "platform/scene/Client.h"

namespace zd {

void SwGra::Start() {
  timers.Every(0, GetClient().random.Float(0.1f, 0.3f), "Gag", [this] { Gag(); });
}

void SwGra::Gag() {
  if (!Self().IsActive()) return;
  // A limit of 5 gives six tufts, and the default of -1 gives none.
  if (CountGrassNow > maxGrassCount) {
    timers.Cancel("Gag");
    Self().Destroy();
  } else if (TryToPlace(GrassObject, WherePickGrass.Get())) {
    ++CountGrassNow;
  }
}

}  // namespace zd
