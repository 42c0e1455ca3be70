#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The aeroplane's route on the maps, from boarding to landing.
class LinePlaneSc final : public Component {
 public:
  void ShowLine() { line->SetActive(true); }
  void HideLine() { Self().Destroy(); }

  Handle<Object> line;
};

}  // namespace zd
