#pragma once

#include <vector>

#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class DoorStateUI;
class WeaponBoxUI;
class WeaponUITest;

/// What happens when the owner walks into and out of pickups, boxes, doors, zip lines and fallen team-mates.
class Contacts : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void Enter(Object& trigger);
  void Leave(const Object& trigger);
  /// Drops the rows of items that are gone, and closes the gaps.
  void ArrangeRows();

  Template WeapinUIInstat;      ///< A pickup's row.
  Handle<Object> canvesWeapon;  ///< The parent of the rows.
  Handle<WeaponBoxUI> boxPrompt;
  Handle<DoorStateUI> doorPrompt;

 private:
  void OfferLoot(Object& trigger);

  std::vector<Handle<WeaponUITest>> rows_;
};

}  // namespace zd
