/*
 * Drives one dressed character on a single client and checks what can be seen and heard of it:
 * weapons, clothes, the knocked-down form, footsteps, gunfire and gestures. A test sets animator
 * parameters or calls the presentation components, lets frames pass with Wait, and then reads
 * meshes, active objects and sounds. Many effects come after a delay, so the waits are chosen to
 * fall just before and just after the moment of change.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/figure/Character.h"
#include "content/models/Items.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Soundscape.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Client.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/Mannequin.h"
#include "player/presentation/SoundFiresLinker.h"
#include "player/presentation/SoundsSrcipt.h"
#include "player/presentation/WeaponLinker.h"

namespace zd {
namespace {

// Weapon numbers, which serve as indices into WeaponMeshes and the gunfire sounds.
constexpr int kRifle = 1, kSniper = 9;

class Character : public testing::Test {
 protected:
  // Called from the initialiser of root, so that the object is fully dressed before the references
  // declared after it look up its components.
  static Object& Dressed(Object& object) {
    object.Add<BoxCollider>();
    DressCharacter(object);
    return object;
  }

  // Runs frames of 0.02 s. Rounding keeps 0.38 s at 19 frames even where the float product falls a
  // little short of it.
  void Wait(float seconds) {
    for (int frame = RoundToInt(seconds * 50); frame > 0; --frame) client.Tick(0.02f);
  }

  // The order of declaration matters: the client owns the scene that root is created in, the
  // components are found on root, and sounds is reached through looks.
  Client client;
  Object& root = Dressed(client.scene.Create("Someone"));
  Animator& animator = root.Get<Animator>();
  ChangeWeaponHand& gear = root.Get<ChangeWeaponHand>();
  ChangeClothesAndOther& looks = root.Get<ChangeClothesAndOther>();
  SoundsSrcipt& sounds = *looks.SoundsManager;
};

TEST_F(Character, DrawsTheLatestWeaponAndSlingsBothGuns) {
  // The arm takes four tenths of a second to reach for the weapon.
  gear.ActiveWeaponHand(kRifle);
  Wait(0.38f);
  EXPECT_FALSE(gear.WeaponInHand());
  Wait(0.04f);
  EXPECT_EQ(gear.hand->mesh, WeaponMeshes()[kRifle]);

  gear.ActiveWeaponHand(kRifle);
  Wait(0.1f);
  // Called while the arm is still reaching for the rifle. The reach is not started afresh: 0.34 s
  // later, less than a full reach, the sniper rifle is in hand and the earlier call has not put
  // the rifle there.
  gear.ActiveWeaponHand(kSniper);
  EXPECT_FALSE(gear.WeaponInHand());
  Wait(0.34f);
  EXPECT_EQ(gear.hand->mesh, WeaponMeshes()[kSniper]);

  gear.ActiveWeaponHand(WeaponNumber::kEmptyHands);
  // Neither -1 nor 500 is a weapon. Both must be ignored, which leaves two limbs on the back.
  for (const int number : {kRifle, kSniper, -1, 500}) gear.ActiveWeaponBag(number);
  Wait(0.5f);
  EXPECT_FALSE(gear.WeaponInHand());
  EXPECT_EQ(gear.back->limbs.size(), 2u);
  gear.InActiveWeaponBag(kRifle);
  Wait(0.5f);
  EXPECT_FALSE(gear.IsOnBack(kRifle));
  EXPECT_TRUE(gear.IsOnBack(kSniper));
}

TEST_F(Character, NoHatOrMaskPokesThroughAHelmetAndItComesBackAfterwards) {
  // The head's index among the body's limbs, and an outfit whose hat rises above the helmet when
  // none is worn.
  constexpr int kHeadLimb = 2, kWizard = 24;
  const auto& limbs = looks.body->Self().Get<MeshRenderer>().limbs;
  // A reference to the limb, so each change of outfit in the loop is seen through it.
  const auto& head = limbs[kHeadLimb];
  gear.ActiveHelmet(0);
  const Bounds helmet = gear.helmet->mesh->bounds;
  for (int outfit = 0; outfit < kOutfitCount; ++outfit) {
    looks.ChangeClothespls(outfit);
    EXPECT_LT(head.mesh->bounds.max.y, helmet.max.y) << outfit;
    // The last limb holds the mask, and its mesh is empty for an outfit without one.
    if (const MeshRef& mask = limbs.back().mesh) {
      EXPECT_LT(mask->bounds.max.y, helmet.max.y) << outfit;
      EXPECT_LE(mask->bounds.max.x, helmet.max.x) << outfit;
    }
  }
  looks.ChangeClothespls(kWizard);
  // Takes the helmet off too. The hat must then stand out above the helmet's former top, which
  // shows that it had only been put away.
  gear.HideAllWeapon();
  EXPECT_GT(head.mesh->bounds.max.y, helmet.max.y);
}

TEST_F(Character, IsKnockedDownRevivedAndEliminated) {
  looks.ChickenPls();
  // The body gives way to the chicken between 0.7 and 0.9 s after the call.
  Wait(0.7f);
  EXPECT_FALSE(looks.Chicken->IsActive());
  Wait(0.2f);
  EXPECT_TRUE(looks.Chicken->IsActive() && looks.HurtObject->IsActive() && sounds.ChikenSound->IsPlaying());
  EXPECT_FALSE(looks.body->Self().IsActive());

  // Coming back takes effect at once; no frame passes before the checks.
  looks.ReturnHuman();
  looks.ChangeClothespls(3);
  EXPECT_FALSE(looks.Chicken->IsActive() || looks.HurtObject->IsActive() || sounds.ChikenSound->IsPlaying());
  EXPECT_TRUE(looks.body->Self().IsActive());

  // Makes him walk, so that silence at the end is due to the elimination and not to standing
  // still.
  animator.SetFloat("Speed_f", 1.8f);
  looks.ChickenPls();
  Wait(0.2f);
  // Comes 0.2 s after the knock-down, before the chicken has appeared. The second that follows is
  // long enough to show that the pending change no longer brings it out.
  looks.HideChicNow();
  Wait(1);
  EXPECT_FALSE(looks.Chicken->IsActive() || looks.body->Self().IsActive() || looks.BoxPlayer->IsEnabled());
  EXPECT_FALSE(sounds.Walking->IsPlaying());
}

TEST_F(Character, FootstepsFollowTheStanceExceptOnTheOwnersCopy) {
  // Sideways movement alone, here to the negative side, is enough for footsteps.
  animator.SetFloat("leftright", -1);
  for (const auto& [state, pitch] : {std::pair{0, 2.1f}, {2, 1.65f}, {-1, 1.95f}}) {
    animator.SetInteger("State", state);
    Wait(0.1f);
    EXPECT_TRUE(sounds.Walking->IsPlaying());
    EXPECT_EQ(sounds.Walking->Pitch(), pitch);
  }
  animator.SetFloat("leftright", 0);
  Wait(0.1f);
  // On the owner's copy the steps are silent, but the slow walk is still reported through
  // IWalkSlow.
  root.Get<WeaponLinker>().Iwantdontlistenmyfootbase = true;
  animator.SetFloat("Speed_f", 0.4f);
  Wait(0.1f);
  EXPECT_FALSE(sounds.Walking->IsPlaying());
  EXPECT_TRUE(root.Get<WeaponLinker>().IWalkSlow);
}

TEST_F(Character, ABurstOutlivesTheEndOfTheOneBefore) {
  const Object& flash = *root.Get<SoundFiresLinker>().FireEffectLight;
  gear.ActiveWeaponHand(kRifle);
  // Fires, stops and fires again within 0.18 s. The flash goes out a little after a burst ends,
  // and that delayed end of the first burst must not put out the second.
  for (const bool firing : {true, false, true}) {
    animator.SetBool("Fire", firing);
    Wait(0.06f);
  }
  Wait(0.5f);
  EXPECT_TRUE(flash.IsActive());
  animator.SetBool("Fire", false);
  Wait(0.3f);
  EXPECT_FALSE(flash.IsActive());
}

TEST_F(Character, GunfireIsHeardAtTheCadenceOfTheGunInHandButNotOnTheOwnersCopy) {
  // Gives the soundscape a listener close to the character to hear the shots with.
  client.scene.Create("Ears", root.Position() + kRight * 5.0f).Add<AudioListener>();
  auto& gunfire = root.Get<SoundFiresLinker>();
  struct Case {
    int weapon;
    bool ownersCopy;
    int shotsInAboutTwoSeconds;
  };
  // Every 0.15 s from the start, or every 0.9 s for a five-round gun.
  for (const Case& c : {Case{kRifle, false, 13},
                        {kSniper, false, 3},
                        {kRifle, true, 0},
                        {WeaponNumber::kAxe, false, 0},
                        {WeaponNumber::kGrenade, false, 0},
                        {WeaponNumber::kLauncher, false, 0}}) {
    gunfire.IwantdontlistenmyFires = c.ownersCopy;
    gear.ActiveWeaponHand(c.weapon);
    // Longer than the 0.4 s reach, so the weapon is in hand before firing starts.
    Wait(0.5f);
    animator.SetBool("Fire", true);
    // Holds the ids of voices, so a shot that sounds over many frames is counted once.
    std::set<uint64_t> shots;
    // 95 frames are 1.9 s. Shots at 0, 0.15 and so on up to 1.8 make 13; at 0.9 s apart, those at
    // 0, 0.9 and 1.8 make 3.
    for (int frame = 0; frame < 95; ++frame) {
      client.Tick(0.02f);
      for (const Voice& voice : client.Get<Soundscape>().Audible()) {
        // A weapon number may lie beyond the list of sounds, so the bound is tested before
        // indexing.
        if (c.weapon < std::ssize(gunfire.WeaponsSounds) && voice.sound == gunfire.WeaponsSounds[c.weapon])
          shots.insert(voice.id);
      }
    }
    animator.SetBool("Fire", false);
    Wait(0.5f);
    EXPECT_EQ(std::ssize(shots), c.shotsInAboutTwoSeconds) << c.weapon << (c.ownersCopy ? " on the owner's copy" : "");
  }
}

TEST_F(Character, TheZipLineHookHidesItselfAfterFortySecondsAndItsSoundStopsWithIt) {
  looks.HandleZipLine();
  Wait(0.6f);
  EXPECT_TRUE(looks.ZipLineMagnatic->IsActive() && sounds.ZipLine->IsPlaying());
  // 39.9 s after the start the hook is still out; the next wait passes the forty.
  Wait(39.3f);
  EXPECT_TRUE(looks.ZipLineMagnatic->IsActive());
  Wait(0.2f);
  EXPECT_FALSE(looks.ZipLineMagnatic->IsActive() || sounds.ZipLine->IsPlaying());

  // A ride that ends in time leaves no fall-back behind to end the next one early.
  looks.HandleZipLine();
  Wait(10);
  looks.HideZipLine();
  looks.HandleZipLine();
  // 45 s after the first ride began but only 35 s into the second: a timer left from the first
  // would have hidden the hook by now.
  Wait(35);
  EXPECT_TRUE(looks.ZipLineMagnatic->IsActive());
}

TEST_F(Character, OneShotParametersAreUsedUpByTheirStates) {
  // "PickUpItem" and "InEarthAfterFly" are triggers, which the transition that reads them uses up; these two are put
  // back by the states that they lead to.
  for (const char* name : {"HandMoves", "TakeHit"}) {
    animator.SetInteger(name, 1);
    Wait(1);
    EXPECT_EQ(animator.GetInteger(name), 0) << name;
  }
}

TEST_F(Character, WearsTheWingSuitUntilTheGliderOpens) {
  // The suit follows the animator's parameters; nothing is called on the gear itself.
  animator.SetBool("Fly", true);
  Wait(0.1f);
  EXPECT_TRUE(gear.WindFlyingObject->IsActive());
  animator.SetBool("Fly", false);
  animator.SetBool("Hanging", true);
  Wait(0.1f);
  EXPECT_FALSE(gear.WindFlyingObject->IsActive());
}

TEST_F(Character, GetsUpByItselfAfterDeath) {
  const Object& head = *root.FindChild("Head");
  animator.SetTrigger("Death");
  // Looks twice, at 1.8 s and 3.6 s: the head is first below 1 and then above it again, with no
  // call in between to raise him.
  for (const bool lying : {true, false}) {
    Wait(1.8f);
    client.Present();
    EXPECT_EQ(head.Position().y < 1, lying);
  }
}

TEST_F(Character, ABystanderGesturesAndFlies) {
  Object& bystander = client.scene.Create("Bystander");
  DressFigure(bystander, 0);
  Animator& motion = bystander.Get<Animator>();
  // Gestures and the fall play on the last layer of the graph.
  const int top = motion.Graph().Layers().size() - 1;
  motion.SetInteger("Animation_int", 6);
  Wait(0.1f);
  EXPECT_EQ(motion.StateName(top), "Gesture6");
  // Ends the gesture, so that the fall is reached through "Fly" alone.
  motion.SetInteger("Animation_int", 1);
  motion.SetBool("Fly", true);
  Wait(0.1f);
  EXPECT_EQ(motion.StateName(top), "Fall");
}

}  // namespace
}  // namespace zd
