#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;
class LobbyPlayer;
class MeshRenderer;
class Prefs;

/// Makes the weapons' own look owned and worn.
void GiveFirstWeaponStyle(Prefs& prefs);

/// One tile of the weapon-skin shop, a child of the `WeaponStyleManager`.
class PressSytleWeapon final : public Component {
 public:
  void Start() override { Again(); }
  /// Previews this skin.
  void Presss();
  /// Shows the price, or that the skin is owned.
  void Again();

  int NumberStyleWeapon = 1;
  int PriceStyle = 0;
  MaterialRef mat;
  Handle<Label> PriceText;
  Handle<Object> Coin, IconOwned;

 private:
  bool IsOwn() const;
};

/// The weapon-skin shop: a preview, and one button that buys or selects what is previewed.
class WeaponStyleManager final : public Component {
 public:
  /// The shop first opens on the first skin, and later on the one last previewed.
  void Start() override { PreviewFirstStyle(); }

  void ChangeStyleWeapon(MaterialRef material, int number, bool owned, int price);
  void ButtonPressedNooow();

  Handle<MeshRenderer> Weapon;
  MaterialRef firstMaterial;
  Handle<Label> TextButton, TextpriceButton;
  Handle<Object> CoinButton;
  Handle<LobbyPlayer> PlayLobby;

 private:
  void PreviewFirstStyle() { ChangeStyleWeapon(firstMaterial, 1, true, 0); }
  void ShowOffer();

  int CurrectNumberStyle = 1;
  int CurrectPriceStyle = 0;
  bool IsCurrentStyleOwned = true;
};

}  // namespace zd
