#pragma once

#include <span>

#include "platform/audio/Sound.h"

namespace zd {

/// The game's sounds.
enum class Sfx {
  // People.
  Footsteps,  ///< Loops. One step, made to be played at a pitch of about 2.
  Jump,
  Hurt,
  Punch,
  Chop,
  Reload,
  ChangeWeapon,
  Pickup,
  Drink,
  Chicken,  ///< Loops.
  Death,
  ZipAttach,
  ZipLine,  ///< Loops.
  Glider,
  // Music; all four loop.
  DanceDisco,
  DanceRobot,
  DanceFolk,
  DanceSwing,
  // Things.
  Blast,
  Rocket,
  DoorOpens,
  DoorShuts,
  Box,
  BoxIsNear,
  WoodHit,
  MetalHit,
  WoodBreaks,
  Build,
  // Surroundings; all four loop.
  Aeroplane,
  Wind,
  Ticking,
  Night,
  // The interface.
  Click,
  Warning,
  Fanfare,
};

inline constexpr int kSfxCount = static_cast<int>(Sfx::Fanfare) + 1;

const SoundRef& SoundOf(Sfx sound);
/// One shot of each gun, by weapon number.
std::span<const SoundRef> ShotSounds();
/// Six ways for a bullet to strike.
std::span<const SoundRef> ImpactSounds();

}  // namespace zd
