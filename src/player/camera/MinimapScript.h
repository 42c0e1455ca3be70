#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Holds the minimap's camera above a player, with the way he faces at the top.
class MinimapScript final : public Component {
 public:
  explicit MinimapScript(Object& player) : Player(player) {}

  void Awake() override { height_ = Self().Position().y; }
  void LateUpdate() override {
    const Vec3 below = Player->Position();
    Self().SetPosition({below.x, height_, below.z}).SetRotation(Euler(90, ToEuler(Player->Rotation()).y, 0));
  }

  Handle<Object> Player;

 private:
  float height_ = 0;
};

}  // namespace zd
