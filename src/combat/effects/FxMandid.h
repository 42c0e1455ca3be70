#pragma once

#include <span>

#include "platform/audio/Sound.h"
#include "platform/net/NetworkComponent.h"
#include "platform/scene/Handle.h"

namespace zd {

class StateControlScript;

/// The effects relay of a match scene: through its view any client lets the others see and hear shots, rockets,
/// kill-feed lines and the start of the zone.
class FxMandid final : public NetworkComponent {
 public:
  /// The scene's own relay, not one that a bot carries for want of it. Null if the scene has none.
  static FxMandid* OfScene(const Scene& scene);

  void Awake() override;

  std::span<const SoundRef> impactSounds;
  Template Fireobject;  ///< Carries a `ScFire`.
  Template FireSmoke;
  Template BullitObject;  ///< A tracer.
  Template RPGObject;     ///< A rocket.

 private:
  void SniperBulletFX(Vec3 from, const std::string& gun);
  void FireReciveTargetFX(Vec3 impact, const std::string& shooter);
  void FireRPG(Vec3 target, const std::string& shooter);
  void GetSCS();

  Handle<StateControlScript> SCS;  ///< The match state, which takes kill-feed lines and the start of the zone.
  std::string CurrentScane;
};

/// A relay for tracers alone.
class BullitFX final : public NetworkComponent {
 public:
  void Awake() override;

  Template BullitObject;
};

}  // namespace zd
