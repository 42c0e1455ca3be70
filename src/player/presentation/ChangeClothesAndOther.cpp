/*
 * Switches a character between its dressed body, the chicken and nothing at all. `ChickenPls`
 * waits out the fall before `ChicNow` swaps the figures, `HideChicNow` removes both, and after
 * `ReturnHuman` it takes `ChangeClothespls` to put the body back. The body is hidden and shown
 * through `ShowBody`, which keeps the animator's `IsDown` in step, and `TeamColoured` reads that
 * same visibility to choose what gets tinted.
 */
#include "player/presentation/ChangeClothesAndOther.h"

#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/render/ParticleSystem.h"
#include "player/presentation/ChangeBodyMat.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/Mannequin.h"
#include "player/presentation/SoundsSrcipt.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kFallSeconds = 0.8f;
constexpr float kLongestZipRide = 40;

}  // namespace

// The chicken goes even if no outfit has that number, but the body is then left as it was, hidden
// or shown.
void ChangeClothesAndOther::ChangeClothespls(int outfit) {
  Chicken->SetActive(false);
  if (body->Wear(outfit)) ShowBody(true);
}

void ChangeClothesAndOther::ChickenPls() {
  timers.After(kFallSeconds, "ChicNow", [this] { ChicNow(); });
}

void ChangeClothesAndOther::ChicNow() {
  ChicEffect->Play();
  ShowBody(false);
  Chicken->SetActive(true);
  SoundsManager->PlayChickenSound();
  Self().Get<ChangeWeaponHand>().HideAllWeapon();
  SetActive(HurtObject, true);
}

void ChangeClothesAndOther::HideChicNow() {
  // Elimination is final: a knock-down still under way must not bring a chicken back, nor leave its gear afloat.
  timers.Cancel("ChicNow");
  Self().Get<ChangeWeaponHand>().HideAllWeapon();
  KillChicEffect->Play();
  ShowBody(false);
  Chicken->SetActive(false);
  SoundsManager->KillChickenSound();
  if (BoxPlayer) BoxPlayer->SetEnabled(false);
  if (Charchercontrolplayer) Charchercontrolplayer->SetEnabled(false);
  SetActive(HurtObject, false);
}

void ChangeClothesAndOther::ReturnHuman() {
  SetActive(HurtObject, false);
  SoundsManager->StopChickenSound();
}

void ChangeClothesAndOther::HandleZipLine() {
  SoundsManager->ActiveZipLineMod();
  ShowHook(true);
  timers.After(kLongestZipRide, "DisZipIfPlayerDontStopIt", [this] { DropZipLine(); });
}

void ChangeClothesAndOther::HideZipLine() {
  DropZipLine();
  // Without this, the 40-second limit of a ride ended early would still run, and could drop the
  // hook in the middle of the next ride.
  timers.Cancel("DisZipIfPlayerDontStopIt");
}

void ChangeClothesAndOther::DropZipLine() {
  ShowHook(false);
  SoundsManager->DisZipLineMod();
}

void ChangeClothesAndOther::ShowBody(bool shown) {
  body->Self().SetActive(shown);
  Self().Get<Animator>().SetBool("IsDown", !shown);
}

void ChangeClothesAndOther::ShowHook(bool shown) {
  ZipLineMagnatic->SetActive(shown);
  Self().Get<Animator>().SetBool("OnZipLine", shown);
}

void ChangeClothesAndOther::SetTag(std::string tag) {
  // Compared first, so that a tag already carried is not set again.
  if (Self().Tag() != tag) Self().SetTag(std::move(tag));
}

void ChangeClothesAndOther::AddToFriendBluee() {
  for (ChangeBodyMat* part : TeamColoured()) part->SetOverlay(BlueFriends);
}

void ChangeClothesAndOther::RemoveFriendBluee() {
  for (ChangeBodyMat* part : TeamColoured()) part->SetOverlay(nullptr);
}

void ChangeClothesAndOther::AddToEnimeisRedd() {
  for (ChangeBodyMat* part : TeamColoured()) part->SetRed();
}

void ChangeClothesAndOther::AddToEnimeisOregnall() {
  for (ChangeBodyMat* part : TeamColoured()) part->SetOregnal();
}

// The body counts only while it shows, so a call made while the chicken is out tints `ScarOb`
// alone.
std::vector<ChangeBodyMat*> ChangeClothesAndOther::TeamColoured() const {
  std::vector<ChangeBodyMat*> parts{&ScarOb->Get<ChangeBodyMat>()};
  if (body->Self().IsActive()) parts.push_back(&body->Self().Get<ChangeBodyMat>());
  return parts;
}

}  // namespace zd
