#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace zd {

/// Makes its object's children a layer of the interface. It covers the screen, scaled so that it is at least
/// `kReferenceSize` units large. Later children lie above earlier ones.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  explicit Canvas(int sortOrder = 0) : order(sortOrder) {}
  void Awake() override;

  int order;  ///< A higher one lies above.
};

}  // namespace zd
