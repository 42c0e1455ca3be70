#pragma once

#include "platform/scene/Scene.h"

namespace zd {

/// Switches the scene objects named "meso " and a suffix.
class Hidemeso final : public Component {
 public:
  /// The lamps of the waiting area's runway.
  static constexpr char kRunwayLights[] = "Runway";

  static std::string NameOf(std::string_view suffix) { return "meso " + std::string(suffix); }

  void WhatHide(std::string_view suffix) { Switch(suffix, false); }
  void Whatturnon(std::string_view suffix) { Switch(suffix, true); }

 private:
  void Switch(std::string_view suffix, bool on) {
    if (const auto found = GetScene().Named(NameOf(suffix)); !found.empty()) found.front()->SetActive(on);
  }
};

}  // namespace zd
