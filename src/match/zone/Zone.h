#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// The owner's dealings with the shrinking zone: starting it as master, and being hurt outside it.
class Zone : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// The master starts the zone as he lands; the others check later, in case they are master by then.
  void Land();

  // The avatar's contact with the safe area.
  void Enter();
  void Stay();
  void Leave();
  /// Finds out anew which side the player is on: crossings go unnoticed while he is knocked down.
  void CheckAfterRevive();

  bool IsHurting() const;
  /// One tick of damage, if it is due.
  void Hurt();

  bool IsOutBlueZone = false;

 private:
  bool NoticesCrossings() const;
  /// On the master: starts the zone and the fall of the population, unless they are running. The zone goes to a
  /// layout drawn now, or else to the last one drawn.
  void StartIfMaster(bool drawsLayout);

  bool CanCheckStay = false;
  int RandomNumber = 0;  ///< The layout last drawn; 0, until one is, leaves the zone where the scene put it.
};

}  // namespace zd
