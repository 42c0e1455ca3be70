#pragma once

#include "platform/scene/Object.h"

namespace zd {

class AudioSource;
class Label;

/// A figure on the lobby's stage. The one whose object's name holds "Character" is the player's own: it is also the
/// skin shop, and turns the lobby's pages. Those of the party's slots only show a given skin.
class LobbyPlayer final : public Component {
 public:
  /// In coins, by skin number.
  static constexpr std::array<int, 35> PriseChar{0,     0,     700,   700,   1500,  1700,  2000,  2000,  2500,
                                                 2500,  2800,  4000,  4500,  5000,  7000,  8000,  9000,  12000,
                                                 15000, 15000, 16000, 17000, 18000, 19000, 20000, 20500, 25000,
                                                 25000, 25000, 25000, 26000, 26000, 26000, 27000, 30000};

  void Start() override;

  void SetPlayerInLobbyWithThisSetting(std::string nameee, int cloth);
  void ShowChar();
  void HideChar();
  void startgameanimation();
  void Stopgameanimation();
  void playclicksounds();

  // The pages.
  void selectCharacter();
  void OpenStore();
  void WeaponsStyleUi();
  void BuyCoinUI();
  /// Goes home from any page.
  void exitselectCharacter();

  void leftCharacterselect() { Browse(-1); }
  void rightCharacterselect() { Browse(1); }
  void BuyOrSelectChar();

  Handle<Object> figure;  ///< A child, with a `Mannequin` and an `Animator`.
  int numClothechar = 0;  ///< The skin shown.
  std::string NamePlayerInLobby;
  bool IsShowChar = true;

  // The rest is for the player's own figure.
  Handle<Label> TextButtonBuy;
  Handle<Label> TextCharChoss;  ///< The open page's title.
  Handle<Object> ButtonBuyOrSlecetChar, ImagecoininTextButtonBuy, leftArrow, rightArrow, lightforchar;
  Handle<Object> x;  ///< The close button.
  Handle<Object> controlpanel, ShownameTable, Top5, RankObject, SeasonObject;
  Handle<Object> StoreUI, WeaponStyleUI, WeaponForStyleUI, BuyCoinsUIObject, cameralobby;
  Handle<AudioSource> clicksounds;
  /// Tells the party whether the home view is shown.
  std::function<void(bool home)> onPageTurned;
  /// Tells the party which skin the player has put on.
  std::function<void(int skin)> onSkinUsed;

 private:
  enum class Page { Home, Skins, Store, WeaponStyles, Coins };

  void TurnTo(Page page, std::string title);
  void Browse(int step);
  void ShowSkin(int skin);
  void ShowWornSkin();
  bool OwnsShownSkin() const;
  void ShowOffer(bool owned);
  void Animate(int animation);

  bool offersUse_ = true;  ///< The buy-or-use button reads "USE" rather than a price.
};

}  // namespace zd
