#pragma once

#include <array>

#include "common/Readiness.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class AudioSource;
class Label;

/// The player's wood, and the ramps, floors and walls that it builds on every client.
class Building : public AvatarPart {
 public:
  enum Prop { kUp, kSquare, kForward, kPropCount };
  static constexpr int kStartingWood = 10;

  using AvatarPart::AvatarPart;

  void Listen();
  void StepCooldown();

  void BuildingPressed();
  void SetBuildingMode(bool on);
  /// A prop button.
  void Create(Prop prop);

  int Wood() const { return WoodCounter; }
  void SetWood(int wood);

  bool IsModeBuilding = false;

  std::array<Template, kPropCount> props;  ///< Every copy needs them.
  Handle<Object> PanalBuilding;            ///< Holds the prop buttons.
  Handle<Label> CounterWood;
  Handle<AudioSource> PropCreateSound;

 private:
  int WoodCounter = kStartingWood;
  Readiness CaniPropBuld{1};
};

}  // namespace zd
