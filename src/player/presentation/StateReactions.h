/*
 * Gives animation states types of their own, mostly built from three bases: a cue plays a sound, a
 * tread changes the footsteps and a grasp poses the weapon holder. The templates bind the sound or
 * pose at compile time, which leaves a type that can be built without arguments and named by an
 * alias. States that do more override the enter or exit step and, where they need the base's work
 * as well, call it explicitly. The methods are const and take the animator, so what belongs to one
 * avatar is reached through it, not stored here.
 */
#pragma once

#include <string_view>

#include "platform/animation/StateBehaviour.h"
#include "player/presentation/SoundsSrcipt.h"
#include "player/presentation/WindFlyingLinker.h"

/// What a character does as its animation enters and leaves states. Each does nothing where its link is missing.
namespace zd::reactions {

using SoundEvent = void (SoundsSrcipt::*)();

/// Makes a sound on entering; then, if a parameter is named, clears it, as it does again on leaving.
class Cue : public StateBehaviour {
 public:
  // `cleared` is a view, not a copy, so the name must outlive the cue; the string literals passed
  // below do.
  explicit Cue(SoundEvent sound, std::string_view cleared = {}) : sound_(sound), cleared_(cleared) {}
  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;

 private:
  SoundEvent sound_;
  std::string_view cleared_;
};

template <SoundEvent kSound>
struct Sounding : Cue {
  Sounding() : Cue(kSound) {}
};

/// Starts or stops the footsteps, except on the owner's copy.
class Tread : public StateBehaviour {
 public:
  explicit Tread(SoundEvent sound) : sound_(sound) {}
  void OnStateEnter(Animator& animator) const override;

 private:
  SoundEvent sound_;
};

template <SoundEvent kSound>
struct Treading : Tread {
  Treading() : Tread(kSound) {}
};

/// Poses the weapon holder.
class Grasp : public StateBehaviour {
 public:
  explicit Grasp(const LocalPose& pose) : pose_(pose) {}
  void OnStateEnter(Animator& animator) const override;

 private:
  // Held by reference, so a pose passed in must live as long as the state; a temporary would
  // dangle.
  const LocalPose& pose_;
};

// A reference parameter accepts just objects with static storage, which the namespace-scope poses
// below have.
template <const LocalPose& kPose>
struct Grasping : Grasp {
  Grasping() : Grasp(kPose) {}
};

// Each pose gives the holder's position and then its turn in degrees, both relative to the wrist.
inline constexpr LocalPose kCrouched{{0.098f, 0.055f, 0.06f}, {48.573f, 58.35f, -104.227f}};
// Shared by `WhenFireStanding` and `WhenFiringRuning`, so a change here moves both.
inline constexpr LocalPose kFiring{{-0.024f, 0.173f, -0.147f}, {40.744f, 51.162f, -114.327f}};
inline constexpr LocalPose kReady{{-0.064f, 0.026f, -0.039f}, {-8.716001f, 77.86301f, -80.36301f}};
inline constexpr LocalPose kLying{{0.008f, 0.22f, 0.034f}, {26.771f, 78.354f, -97.701f}};
inline constexpr LocalPose kBacking{{0.199f, 0.053f, 0.01f}, {62.822f, 74.485f, -96.187f}};
inline constexpr LocalPose kGoingLeft{{0.07f, 0.053f, 0.037f}, {56.007f, 29.402f, -131.33f}};
inline constexpr LocalPose kGoingRight{{0.079f, -0.038f, 0.058f}, {69.019f, 56.496f, -93.37f}};
inline constexpr LocalPose kSprinting{{-0.0388f, -0.0067f, -0.0659f}, {-16.632f, 61.609f, -91.632f}};
inline constexpr LocalPose kWalking{{0.013f, -0.02f, -0.022f}, {26.491f, 62.101f, -115.896f}};

using WhenCroshingIdle = Grasping<kCrouched>;
using WhenFireStanding = Grasping<kFiring>;
using WhenFiringRuning = Grasping<kFiring>;
using WhenIdeaWithWeapon = Grasping<kReady>;
using WhenPronoIdle = Grasping<kLying>;
using WhenRunBackward = Grasping<kBacking>;
using WhenRunLeft = Grasping<kGoingLeft>;
using WhenRunRight = Grasping<kGoingRight>;
using WhenSpriteRun = Grasping<kSprinting>;

using WhenRuningForward = Treading<&SoundsSrcipt::WalkingNow>;
using WhenRuningCroshing = Treading<&SoundsSrcipt::WalkingCroshing>;
using WhenRunningAxe = Treading<&SoundsSrcipt::WalkingAxe>;
using WhenStopRuning = Treading<&SoundsSrcipt::StopWalking>;

using whenodleaxe2stopaxespundhit = Sounding<&SoundsSrcipt::AxeOneShottExit>;
using WhenRPG = Sounding<&SoundsSrcipt::ChangeWeaponnn>;
using WhenPunchHands = Sounding<&SoundsSrcipt::PunchHanddds>;
using WhenReloadWeapon = Sounding<&SoundsSrcipt::ReloadWeaponnnn>;
using Dance1 = Sounding<&SoundsSrcipt::Dance1and2and6>;
using Dance3 = Sounding<&SoundsSrcipt::Dance3>;
using Dance4 = Sounding<&SoundsSrcipt::Dance4>;
using Dance5 = Sounding<&SoundsSrcipt::Dance5>;
using DisDances = Sounding<&SoundsSrcipt::DisableEveryDance>;

struct WhenHandsMove : Cue {
  WhenHandsMove() : Cue(&SoundsSrcipt::ChangeWeaponnn, "HandMoves") {}
};

struct WhenPickUpItem : Cue {
  WhenPickUpItem() : Cue(&SoundsSrcipt::TakeThing, "PickUpItem") {}
};

/// Bleeds, on every copy of an avatar.
struct WhenTakeHit : Cue {
  WhenTakeHit() : Cue(nullptr, "TakeHit") {}
  void OnStateEnter(Animator& animator) const override;
};

/// Takes the axe from the belt, and hangs it there again.
struct WhenAxe : Sounding<&SoundsSrcipt::ChangeWeaponnn> {
  // Replaces the cue's own step, so the definition has to call that one for the sound to be heard.
  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;
};

struct WhenEarthAfterSky : StateBehaviour {
  void OnStateEnter(Animator& animator) const override;
};

// The base starts swings that repeat every 0.8 s; leaving must cancel them, or they would go on
// into the next state.
struct WhenAttackAxe1 : Sounding<&SoundsSrcipt::AxeOneShott> {
  void OnStateExit(Animator& animator) const override;
};

struct WhenFireToPlayer : StateBehaviour {
  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;
};

struct whensoundSlowwalk : Grasping<kWalking> {
  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;
};

struct WhenHanging : StateBehaviour {
  // Hides the suit on entering too, without waiting for the first update.
  void OnStateEnter(Animator& animator) const override { OnStateUpdate(animator); }
  void OnStateUpdate(Animator& animator) const override;
};

// Has no exit step, so the suit stays out until something else hides it, as `WhenHanging` does.
struct WhenStartFlying : StateBehaviour {
  void OnStateEnter(Animator& animator) const override;
};

struct WhenStartFlyingForward : StateBehaviour {
  void OnStateEnter(Animator& animator) const override;
};

}  // namespace zd::reactions
