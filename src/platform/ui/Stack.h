#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Area.h"

namespace zd {

/// Lines up its object's active children by their sizes. Each is placed by its anchors within a cell of its own length.
class Stack final : public Component {
 public:
  enum class Direction { Row, Column };

  explicit Stack(Direction along, float gap = 0, float alignment = 0)
      : direction(along), spacing(gap), align(alignment) {}

  float Length() const { return LengthBefore(nullptr) - spacing; }
  Area CellOf(const Object& child, const Area& whole) const;

  Direction direction;
  float spacing;
  float align;  ///< 0 packs to the left or top, 1 to the right or bottom.

 private:
  int Axis() const { return direction == Direction::Row ? 0 : 1; }
  float LengthOf(const Object& child) const;
  float LengthBefore(const Object* child) const;
};

}  // namespace zd
