#pragma once

#include "platform/scene/Client.h"
#include "platform/scene/FrameRateMeter.h"
#include "platform/ui/Label.h"

/// Read-outs and camera rigs for looking at a running game.
namespace zd {

/// Shows the frame rate, and caps it at 60.
class MoveMove final : public Component {
 public:
  void Start() override;
  void Update() override { deltaTime.Measure(GetClient().clock); }

  Handle<Label> Fps;

 private:
  FrameRateMeter deltaTime;
};

/// Logs how many players are online.
class GetInfo final : public Component {
 public:
  void Start() override;
  /// The lobby's repair panel does this job; a scene may still bind the button here.
  void FixBlackScreen() {}

 private:
  void Getto();
};

/// Keeps a label over its object, at the screen's edge if need be.
class TextInworld_Test_Only final : public Component {
 public:
  void Update() override;

  Handle<Object> Player1_yellow;
};

/// Turns an arrow towards a bot.
class testonlypleaseDeleteMe final : public Component {
 public:
  void Start() override;
  void Update() override;

  Handle<Object> Rt;

 private:
  Handle<Object> target;
};

/// Holds a camera behind a player chosen by name.
class CameraSpector final : public Component {
 public:
  void WhatplayerSpec(bool watch);
  void Update() override;

  float distance = 2.48f, height = 2, heightSmoothLag = 0.3f;
  Vec3 centerOffset{0};
  Handle<Object> CameraPlayerspec;
  std::vector<std::string> FriendList;
  int gowhere = 0;

 private:
  void Apply();
  void SetUpRotation(Vec3 center);
  /// Applies with almost no lag in height.
  void Cut();

  Handle<Object> PlayerSpec;
  bool isStartSpec = false;
  float heightVelocity = 0;
};

/// Orbits a target by the keyboard, and keeps out of walls.
class CameroColoo final : public Component {
 public:
  void Start() override { rotateAround = ToEuler(target->Rotation()).y - 45; }
  void LateUpdate() override;

  Handle<Object> target;
  float DistanceAway = 1, minDistance = 1, maxDistance = 2, DistanceUp = -2;
  float cameraHeight = 55, cameraPan = 0;  ///< Degrees.
  float smooth = 4, camRotateSpeed = 180;
  std::uint32_t CamOcclusion = ~0u;

 private:
  float rotateAround = 70;
};

/// Follows at a fixed offset, pitching with the spine.
class CameraPlayerScript final : public Component {
 public:
  void LateUpdate() override;

  Handle<Object> Player, spine;
};

}  // namespace zd
