#pragma once

#include <span>

#include "platform/audio/Sound.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

/// The short-lived local objects that show a shot.

namespace zd {

/// Moves an object one frame's way to a point, facing it. True once it is there.
bool FlyTowards(Object& flier, Vec3 target, float step);

/// Repeats the sound of somebody else's gun for as long as it lives.
class ScFire final : public Component {
 public:
  /// However long its creator meant it to live, it goes after a few seconds.
  void Awake() override;
  void Start() override;

  std::span<const SoundRef> sounds;  ///< By weapon number.
  std::string What_Weapon;           ///< A name that is no gun's stays silent.
  Vec3 What_Vector{0};
};

/// A tracer.
class bullttScript final : public Component {
 public:
  static Object& Launch(Scene& scene, const Template& tracer, Vec3 from, Vec3 target);

  void Awake() override;
  void Update() override;

  Vec3 Target{0};
  float Speed = 300;
};

/// For a bullet with a trigger volume: shows blood or dust at the first thing that it touches.
class BulletScript final : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
  bool IsLive() const { return iscontite; }

  Template BloodPrefab, TrabPrefab;
  Handle<Object> BloodSpawn;
  Handle<Object> shooter;  ///< It leaves his gun, which may be inside his body, and so it never strikes him.

 private:
  bool iscontite = true;  ///< It has touched nothing yet.
};

}  // namespace zd
