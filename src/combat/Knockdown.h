#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "player/AvatarPart.h"

namespace zd {

class Image;
class Object;

/// Being knocked down in battle royale: bleeding out, getting up again, and death.
class Knockdown : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// Looks at the owner's health.
  void Every1Sec();
  /// Completes a revive.
  void RuturnMeToHumen();

  bool IsChicken = false;  ///< Knocked down.

  Handle<Object> WhenChickenBloodObject;  ///< The bleed-out bar.
  Handle<Image> ChickenimageBloodNages;

 private:
  static constexpr int kFirstBleedSeconds = 45, kLaterBleedSeconds = 35;

  void FallDown();
  void ShowControls(bool shown) const;
  void BloodSekbarChicken();
  void StopBleeding();
  void Die();
  Routine IamDead();

  bool CanDeathNow = false;  ///< Even a fatal hit leaves two seconds as a chicken.
  int counterBloodChicken = kFirstBleedSeconds;
};

}  // namespace zd
