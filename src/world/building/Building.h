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
  /// No button builds the last, but a peer's call may.
  enum Prop { kUp, kSquare, kForward, kDeath, kPropCount };
  static constexpr int kStartingWood = 10;
  /// The wait after a prop before the next.
  static constexpr float kSecondsBetweenProps = 1;

  using AvatarPart::AvatarPart;

  void Listen();
  void StepCooldown();

  void BuildingPressed();
  void SetBuildingMode(bool on);
  /// A prop button.
  void Create(Prop prop);

  int Wood() const { return WoodCounter; }
  void SetWood(int wood) { WoodCounter = wood; }
  /// Puts the count on the build panel; the avatar's two-second timer does, while the panel is up.
  void ShowWood();

  bool IsModeBuilding = false;

  std::array<Template, kPropCount> props;  ///< Every copy needs them.
  Handle<Object> PanalBuilding;            ///< Holds the prop buttons.
  Handle<Label> CounterWood;               ///< On the build panel.
  Handle<Object> WoodPanel;                ///< The count's plate, shown with the build panel.
  Handle<AudioSource> PropCreateSound;

 private:
  int WoodCounter = kStartingWood;
  Readiness CaniPropBuld{kSecondsBetweenProps};
};

}  // namespace zd
