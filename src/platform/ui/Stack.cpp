/*
 * Gives each child a cell along one axis, at full size across it. Hidden siblings take no room.
 */
#include "platform/ui/Stack.h"

#include "platform/scene/Object.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {

Area Stack::CellOf(const Object& child, const Area& whole) const {
  Vec2 corner(0), size = whole.size;
  // `align` shares out the spare length: 0 packs the cells at the start, 1 at the end.
  corner[Axis()] = (size[Axis()] - Length()) * align + LengthBefore(&child);
  size[Axis()] = LengthOf(child);
  return whole.Part(corner, size);
}

float Stack::LengthOf(const Object& child) const {
  const auto* rect = child.Find<AnchoredRect>();
  return rect ? rect->size[Axis()] : 0;
}

// After shown children of 30 and 40 with a spacing of 10, the next starts at 80.
float Stack::LengthBefore(const Object* child) const {
  float length = 0;
  for (const Object* sibling : Self().Children()) {
    if (sibling == child) break;
    if (sibling->IsActiveSelf()) length += LengthOf(*sibling) + spacing;
  }
  return length;
}

}  // namespace zd
