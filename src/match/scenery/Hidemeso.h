#pragma once

#include "platform/scene/Scene.h"

namespace zd {

/// Switches the scene objects named "meso " and a suffix.
class Hidemeso final : public Component {
 public:
  void WhatHide(const std::string& suffix) { Switch(suffix, false); }
  void Whatturnon(const std::string& suffix) { Switch(suffix, true); }

 private:
  void Switch(const std::string& suffix, bool on) {
    if (const auto found = GetScene().Named("meso " + suffix); !found.empty()) found.front()->SetActive(on);
  }
};

}  // namespace zd
