/*
 * Binds network calls to the functions that change a character's looks. Awake registers a handler
 * for each call through Relay; when a call arrives, the handler finds the character by view id,
 * picks the component and passes on the remaining arguments. Calls whose arguments need
 * translating or checking go through the small functions at the top, the others straight to a
 * member function.
 */
#include "player/LookReceiver.h"

#include "common/Calls.h"
#include "common/Tags.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/FireAndOtherEffect.h"

namespace zd {
namespace {

// A mode outside these cases changes nothing.
void ChangeClotheeszz(ChangeClothesAndOther& clothes, int outfit, int mode) {
  switch (mode) {
    case ClothesMode::kOutfit: return clothes.ChangeClothespls(outfit);
    case ClothesMode::kKnockedDown: return clothes.ChickenPls();
    case ClothesMode::kEliminated: return clothes.HideChicNow();
    case ClothesMode::kZipLineOn: return clothes.HandleZipLine();
    case ClothesMode::kZipLineOff: return clothes.HideZipLine();
    case ClothesMode::kRevived: return clothes.ReturnHuman();
  }
}

// Any negative squad means eliminated: -1 gives kEliminated, 3 gives Squad(3).
void MyTAGzz(ChangeClothesAndOther& clothes, int squad) {
  clothes.SetTag(squad < 0 ? tags::kEliminated : tags::Squad(squad));
}

// Here a negative team is raised to 0 and does not mean eliminated: -1 gives Squad(0). The level
// is stored either way.
void MyTAGHunterzz(ChangeClothesAndOther& clothes, int team, int level) {
  clothes.SetTag(tags::Squad(std::max(team, 0)));
  clothes.LevelPlayer = level;
}

void SpotLightSetzz(ChangeClothesAndOther& clothes, bool on) {
  on ? clothes.TurnOnSpotLight() : clothes.TurnOffSpotLight();
}

void ActiveGliderzz(ChangeWeaponHand& equipment, int state) {
  if (state == 0 || state == 1) equipment.ActiveGlider(state);
}

}  // namespace

// Target has to be named by the caller, while Args follow from the call. Thanks to std::invoke,
// apply may be a member function or a free one that takes the target first.
template <class Target, class... Args, class Apply>
void LookReceiver::Relay(const Call<int, Args...>& call, Apply apply) {
  View().On(call, *this, [this, apply](int viewId, const Args&... args) {
    // The registry is looked up anew for each call, so it need not exist at Awake. A call for a
    // character that is not registered yet, or that lacks the component, is dropped.
    const auto* registry = GetScene().FindFirst<CenterPlayersInMatchScript>();
    const Object* character = registry ? registry->FindByView(viewId) : nullptr;
    if (Target* target = character ? character->Find<Target>() : nullptr) std::invoke(apply, *target, args...);
  });
}

void LookReceiver::Awake() {
  Relay<ChangeClothesAndOther>(calls::ChangeClothees, ChangeClotheeszz);
  Relay<ChangeWeaponHand>(calls::SwitchWeaponHand, &ChangeWeaponHand::ActiveWeaponHand);
  Relay<ChangeWeaponHand>(calls::ActiveWeaponBag, &ChangeWeaponHand::ActiveWeaponBag);
  Relay<FireAndOtherEffect>(calls::FireStart, &FireAndOtherEffect::FireAndEffect);
  Relay<FireAndOtherEffect>(calls::FireEnd, &FireAndOtherEffect::StopFireAndEffect);
  // A call that bots should take as well has to be bound above this line.
  if (ForBot) return;
  Relay<ChangeWeaponHand>(calls::InActiveWeaponBag, &ChangeWeaponHand::InActiveWeaponBag);
  Relay<ChangeWeaponHand>(calls::ChangeWeaponStyle, &ChangeWeaponHand::ChangeWeaponStyle);
  Relay<ChangeWeaponHand>(calls::ActiveBags, &ChangeWeaponHand::ActiveBag);
  Relay<ChangeWeaponHand>(calls::ActiveHelmets, &ChangeWeaponHand::ActiveHelmet);
  Relay<ChangeWeaponHand>(calls::ActiveGlider, ActiveGliderzz);
  Relay<ChangeWeaponHand>(calls::HideWind, &ChangeWeaponHand::HideWindFlying);
  Relay<FireAndOtherEffect>(calls::OneFire, &FireAndOtherEffect::OneFire);
  Relay<ChangeClothesAndOther>(calls::SpotLightSet, SpotLightSetzz);
  Relay<ChangeClothesAndOther>(calls::MyTAG, MyTAGzz);
  Relay<ChangeClothesAndOther>(calls::MyTAGHunter, MyTAGHunterzz);
}

}  // namespace zd
