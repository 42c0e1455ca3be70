#pragma once

namespace zd {

class Scene;

/// Fills the waiting area with figures that idle and wander until the aeroplane leaves.
void AddCrowd(Scene& scene);

}  // namespace zd
