/*
 * Most of these components add no behaviour of their own to the object that carries them. Three
 * start a repeating timer in Start() whose callback is empty, so it runs without changing
 * anything. MaterialType only stores a value, Plaster unless something sets another.
 */
#pragma once

#include "platform/net/NetworkComponent.h"

/// Components that do nothing, or nothing that shows. Scenes may still carry them.
namespace zd {

class CameraScri final : public Component {};
class PlayerManager2 final : public Component {};
class gravityChar final : public Component {};
class MinimapScriptforarrow final : public Component {};
class TestindexNum final : public Component {};
class LookHead final : public Component {};
class AnalyticsController final : public Component {};
class mycamera final : public NetworkComponent {};
class CameraWorks final : public NetworkComponent {};
class PlayerAnimatorManager final : public NetworkComponent {};

class Hhhhhhhh final : public Component {
 public:
  void Start() override {
    timers.Every(5, 80, "Every0_15Sec", [] {});
  }
};

class Testonlyyyy final : public Component {
 public:
  void Start() override {
    timers.Every(2, 1, "LaunchProjectile", [] {});
  }
};

class TestCullinggGroup final : public Component {
 public:
  void Start() override {
    timers.Every(0, 2, "FF", [] {});
  }
};

// Values count up from 0 in this order, so Rock is 3; adding new ones at the end keeps the
// existing numbers.
enum class MaterialTypeEnum { Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };

class MaterialType final : public Component {
 public:
  MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};

}  // namespace zd
