#pragma once

#include "player/presentation/LocalPose.h"

namespace zd {

class SoundsSrcipt;

/// What the animation states of a character reach for: its weapon holder and its sounds.
class WeaponLinker final : public Component {
 public:
  /// Poses the holder. The wrist turns the other way, so that the barrel points where the arms aim it.
  void Hold(const LocalPose& pose) const {
    if (!Weapons) return;
    pose.ApplyTo(*Weapons);
    if (wrist) wrist->SetLocalRotation(glm::conjugate(Weapons->LocalRotation()));
  }

  Handle<Object> Weapons;  ///< The holder, a child of the wrist.
  Handle<Object> wrist;
  Handle<SoundsSrcipt> Sounds;
  bool Iwantdontlistenmyfootbase = false;  ///< On the owner's copy, whose footsteps come from its movement.
  bool IWalkSlow = false;                  ///< The slow-walk state is running.
};

}  // namespace zd
