#pragma once

#include "content/models/Block.h"
#include "platform/geometry/Mesh.h"

namespace zd {

enum class BreakableKind { Oak, Birch, Maple, Pine, Car, TallShelf, LowShelf, Table };

constexpr bool IsTree(BreakableKind kind) { return kind <= BreakableKind::Pine; }

/// A thing that the axe can fell, standing on the origin. A car's slot 0 is white, to be painted by a material.
struct BreakableModel {
  MeshRef whole;
  MeshRef distant;
  MeshRef battered;  ///< From the first hit on.
  Block solid;
  Color debris;
  float debrisHeight;
};

const BreakableModel& ModelOf(BreakableKind kind);

}  // namespace zd
