#pragma once

#include "match/aeroplane/PlaneAni.h"
#include "platform/ui/DragField.h"

namespace zd {

/// Passes the drag on its object's field to the `PlaneAni` beside it.
class joySetplane final : public Component {
 public:
  void Update() override { Self().Get<PlaneAni>().LookAxis = Self().Get<DragField>().delta; }
};

}  // namespace zd
