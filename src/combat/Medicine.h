#pragma once

#include "combat/TimedAction.h"
#include "player/AvatarPart.h"

namespace zd {

class AudioSource;

/// Drinking a medicine kit, for which the player must keep still.
class Medicine : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void ButtonMedicinePressed();
  void Step();

  TimedAction MedicTake{4};
  Handle<AudioSource> StartDrink, AfterDrink;
  Handle<Object> AfterDrinkEffect;

 private:
  void PutDown();
  void Heal();
};

}  // namespace zd
