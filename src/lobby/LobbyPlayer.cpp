/*
 * Dresses a figure and, for the player's own one, runs the skin shop and the lobby's pages.
 * numClothechar is the skin being shown, which while browsing may differ from the worn one stored
 * under PlayerCharacter. Each page method goes through TurnTo, which switches the objects of every
 * page at once. Browse and BuyOrSelectChar share offersUse_, so that the button's text and its
 * effect agree.
 */
#include "lobby/LobbyPlayer.h"

#include "common/Profile.h"
#include "frontend/screens/Translate_Script.h"
#include "lobby/LobbyViews.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"
#include "player/presentation/Mannequin.h"
#include "world/Showing.h"

namespace zd {
namespace {

// Skin 6 is marked as bought at the start, so its price of 2000 in PriseChar is not asked.
constexpr std::array kFreeSkins{0, 1, 6};
constexpr int kLastSkin = LobbyPlayer::PriseChar.size() - 1;
constexpr int kIdleAnimation = 1, kStartGameAnimation = 6;

}  // namespace

void LobbyPlayer::Start() {
  // A party slot's figure stops here: it must not move the camera or put on the player's own skin.
  if (Self().Name().find("Character") == std::string::npos) return;
  for (const int skin : kFreeSkins) GetClient().prefs.Set(keys::IsBuy(skin), 1);
  cameralobby->SetPosition(lobbyViews::kHome);
  ShowWornSkin();
  Stopgameanimation();
}

void LobbyPlayer::SetPlayerInLobbyWithThisSetting(std::string nameee, int cloth) {
  NamePlayerInLobby = std::move(nameee);
  ShowSkin(cloth);
}

void LobbyPlayer::ShowChar() {
  IsShowChar = true;
  ShowWornSkin();
}

void LobbyPlayer::HideChar() {
  IsShowChar = false;
  // Drops a skin that was only being browsed. It is assigned directly, as ShowSkin could make the
  // figure visible again.
  numClothechar = GetClient().prefs.Get(keys::PlayerCharacter);
  figure->SetActive(false);
}

void LobbyPlayer::startgameanimation() {
  Animate(kStartGameAnimation);
  playclicksounds();
}

void LobbyPlayer::Stopgameanimation() { Animate(kIdleAnimation); }

void LobbyPlayer::Animate(int animation) {
  if (auto* animator = figure->FindInChildren<Animator>()) animator->SetInteger("Animation_int", animation);
}

void LobbyPlayer::playclicksounds() {
  if (clicksounds) clicksounds->Play();
}

void LobbyPlayer::selectCharacter() {
  numClothechar = std::clamp(numClothechar, 0, kLastSkin);
  TurnTo(Page::Skins, "SKIN");
}

void LobbyPlayer::OpenStore() { TurnTo(Page::Store, "STORE"); }

void LobbyPlayer::WeaponsStyleUi() { TurnTo(Page::WeaponStyles, "Weapon Styles"); }

void LobbyPlayer::BuyCoinUI() { TurnTo(Page::Coins, "BUY COINS"); }

void LobbyPlayer::exitselectCharacter() {
  // Brings back the worn skin, so one browsed but not taken disappears; as the worn one needs no
  // buying, the button returns to USE.
  ShowWornSkin();
  TurnTo(Page::Home, "");
  ShowOffer(true);
}

void LobbyPlayer::TurnTo(Page page, std::string title) {
  const bool home = page == Page::Home, skins = page == Page::Skins;
  SetAllActive({{controlpanel, ShownameTable, Top5, RankObject, SeasonObject}}, home);
  SetAllActive({{x, TextCharChoss->Self()}}, !home);
  SetAllActive({{leftArrow, rightArrow, lightforchar}}, skins);
  SetActive(ButtonBuyOrSlecetChar, skins || page == Page::Store);
  SetActive(StoreUI, page == Page::Store);
  SetAllActive({{WeaponStyleUI, WeaponForStyleUI}}, page == Page::WeaponStyles);
  SetActive(BuyCoinsUIObject, page == Page::Coins);
  ShowTranslated(*TextCharChoss, std::move(title));
  cameralobby->SetPosition(home ? lobbyViews::kHome : skins ? lobbyViews::kSkins : lobbyViews::kShops);
  if (onPageTurned) onPageTurned(home);
  playclicksounds();
}

void LobbyPlayer::Browse(int step) {
  playclicksounds();
  // The ends do not wrap: a step right from skin 34 stays at 34.
  ShowSkin(std::clamp(numClothechar + step, 0, kLastSkin));
  ShowOffer(OwnsShownSkin());
}

void LobbyPlayer::BuyOrSelectChar() {
  Prefs& prefs = GetClient().prefs;
  if (offersUse_) {
    // Stored before leaving, because exitselectCharacter dresses the figure from this key.
    prefs.Set(keys::PlayerCharacter, numClothechar);
    exitselectCharacter();
    if (onSkinUsed) onSkinUsed(numClothechar);
    return;
  }
  if (!profile::Spend(prefs, PriseChar.at(numClothechar))) return BuyCoinUI();
  prefs.Set(keys::IsBuy(numClothechar), 1);
  // A bought skin is worn at once, so closing the shop without pressing USE keeps it.
  prefs.Set(keys::PlayerCharacter, numClothechar);
  ShowOffer(true);
}

void LobbyPlayer::ShowSkin(int skin) {
  numClothechar = skin;
  // What Wear returns decides whether the figure is visible; numClothechar changes either way.
  figure->SetActive(figure->FindInChildren<Mannequin>()->Wear(skin));
}

void LobbyPlayer::ShowWornSkin() {
  Prefs& prefs = GetClient().prefs;
  ShowSkin(prefs.Get(keys::PlayerCharacter));
  prefs.Set(keys::PlayerCharacter, numClothechar);
}

bool LobbyPlayer::OwnsShownSkin() const { return GetClient().prefs.Get(keys::IsBuy(numClothechar)) == 1; }

void LobbyPlayer::ShowOffer(bool owned) {
  offersUse_ = owned;
  TextButtonBuy->text = owned ? "USE" : std::to_string(PriseChar.at(numClothechar));
  SetActive(ImagecoininTextButtonBuy, !owned);
}

}  // namespace zd
