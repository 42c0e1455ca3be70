#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Timers.h"
#include "platform/scene/TypeKey.h"

namespace zd {

class Client;
class Object;
class Scene;
struct Collision;

/// A behaviour or property of an object. Nothing but its own fields is usable in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Once, when the object is first active and the scene or template that made it is completely built.
  virtual void Awake() {}
  /// Whenever the component becomes enabled on an active object, and when that ends (also by destruction).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first frame step.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

  /// The object's world transform has changed since it was last read. Take a note here, and read it later.
  virtual void OnTransformChanged() {}

  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerStay(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}

  Object& Self() const { return *object_; }
  Client& GetClient() const { return *client_; }
  Scene& GetScene() const;
  float DeltaTime() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, on an object that is active along with all its parents.
  bool IsRunning() const { return running_; }
  /// Whether the class does anything on `OnTriggerStay`: most do nothing, and are not told.
  bool HearsTriggerStay() const { return overrides_.triggerStay; }

  /// Runs the routine to its first wait. It is stopped when the object is deactivated or destroyed, and does not
  /// start on an inactive one.
  void StartRoutine(Routine routine);
  void StopRoutines() { ++routineGeneration_; }

  Timers timers;

 private:
  friend class Client;
  friend class Object;
  friend class Scene;
  friend class Scheduler;

  enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };
  /// Which callbacks the class overrides: the others cost nothing.
  struct Overrides {
    bool start, transformChanged, triggerStay;
    std::array<bool, kStepCount> steps;
  };

  /// Wakes, enables or disables to match the object's state.
  void Refresh();

  Object* object_ = nullptr;
  Client* client_ = nullptr;
  TypeKey type_ = nullptr;
  Overrides overrides_{};
  std::uint32_t typeSlot_ = 0;
  std::array<std::int32_t, kStepCount> stepSlots_{-1, -1, -1};
  int routineGeneration_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace zd
