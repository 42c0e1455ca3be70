#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The switch of a map's lights.
class LightManager final : public Component {
 public:
  void TurnOn() { Lightss->SetActive(true); }
  void TurnOff() { Lightss->SetActive(false); }

  Handle<Object> Lightss;
};

}  // namespace zd
