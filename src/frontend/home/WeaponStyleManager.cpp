/*
 * Runs a skin shop in which tiles hand their choice to the manager and one button acts on it.
 * Pressing a tile copies its material, number, ownership and price into the manager, and the
 * button then selects an owned skin or pays for another. Ownership lives in the prefs under a key
 * per skin number, so tiles read it afresh at each redraw.
 */
#include "frontend/home/WeaponStyleManager.h"

#include "common/Profile.h"
#include "lobby/LobbyPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

void GiveWeaponStyle(Prefs& prefs, int number) {
  // IsOwn tests only that this key exists, so its value is not compared there.
  prefs.Set(keys::IsBuyedStyle(number), "YES");
  prefs.Set(keys::PlayerWeaponStyle, number);
}

std::string PriceTag(bool owned, int price) { return owned ? "OWNED" : std::to_string(price); }

}  // namespace

void GiveFirstWeaponStyle(Prefs& prefs) { GiveWeaponStyle(prefs, 1); }

bool PressSytleWeapon::IsOwn() const {
  return PriceStyle <= 0 || GetClient().prefs.Has(keys::IsBuyedStyle(NumberStyleWeapon));
}

void PressSytleWeapon::Again() {
  PriceText->text = PriceTag(IsOwn(), PriceStyle);
  Coin->SetActive(!IsOwn());
  IconOwned->SetActive(IsOwn());
}

void PressSytleWeapon::Presss() {
  Again();
  Self().Parent()->Get<WeaponStyleManager>().ChangeStyleWeapon(mat, NumberStyleWeapon, IsOwn(), PriceStyle);
}

void WeaponStyleManager::ChangeStyleWeapon(MaterialRef material, int number, bool owned, int price) {
  Weapon->materials = {std::move(material)};
  CurrectNumberStyle = number;
  CurrectPriceStyle = price;
  IsCurrentStyleOwned = owned;
  ShowOffer();
}

void WeaponStyleManager::ButtonPressedNooow() {
  Prefs& prefs = GetClient().prefs;
  if (IsCurrentStyleOwned) {
    // Stored before the preview is reset, because PreviewFirstStyle sets CurrectNumberStyle back
    // to 1.
    prefs.Set(keys::PlayerWeaponStyle, CurrectNumberStyle);
    // The preview goes back to the first skin with what the button would choose.
    PreviewFirstStyle();
    PlayLobby->exitselectCharacter();
    return;
  }
  if (!profile::Spend(prefs, CurrectPriceStyle)) return PlayLobby->BuyCoinUI();
  GiveWeaponStyle(prefs, CurrectNumberStyle);
  IsCurrentStyleOwned = true;
  ShowOffer();
  // The bought tile still shows its price until it is redrawn; children without the component are
  // skipped.
  for (const Object* child : Self().Children()) {
    if (auto* tile = child->Find<PressSytleWeapon>()) tile->Again();
  }
}

void WeaponStyleManager::ShowOffer() {
  TextButton->text = IsCurrentStyleOwned ? "SELECT" : "BUY";
  TextpriceButton->text = PriceTag(IsCurrentStyleOwned, CurrectPriceStyle);
  CoinButton->SetActive(!IsCurrentStyleOwned);
}

}  // namespace zd
