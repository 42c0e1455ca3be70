#pragma once

#include "platform/audio/Sound.h"
#include "platform/net/NetworkComponent.h"

namespace zd {

/// How an avatar or a bot breaks things and swings doors, so that every client's world stays the same. Damage is
/// never sent: a thing falls when the hits made on one client have used up that client's copy.
class WorldLink final : public NetworkComponent {
 public:
  enum class Outcome { Unharmed, Damaged, Broken };

  /// One hit of any weapon, which only a built prop feels.
  Outcome HitProp(const Object& target);
  /// One blow of the axe on what yields wood: a tree, a piece of furniture, a car or a house wall.
  Outcome HitTimber(const Object& target);
  void DoorIsChange(const std::string& door);

  void Awake() override;

  SoundRef BoomWood;  ///< Played where something breaks; may be empty.

 private:
  /// When the hit has used the thing up, breaks it by `breakHit` and tells the others by the name of `named`.
  Outcome Settle(bool usedUp, const Object& named, const std::function<void()>& breakHit, const std::string& kind);
  void DestoryProp(const std::string& name, const std::string& kind) const;
};

}  // namespace zd
