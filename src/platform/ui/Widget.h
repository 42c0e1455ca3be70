#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Area.h"

namespace zd {

class Painter;

/// A component that shows on a canvas. A disabled one is neither drawn nor hit.
class Widget : public Component {
 public:
  /// Changes the tint or the clip of its object and everything below it.
  virtual void Adjust(Area&) const {}
  /// Under the object's children, and over them.
  virtual void Draw(Painter&, const Area&) const {}
  virtual void DrawOver(Painter&, const Area&) const {}

  /// Pointers and bound keys do not reach what lies under it.
  bool blocksPointer = false;
};

}  // namespace zd
