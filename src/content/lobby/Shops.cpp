// The lobby's pages for spending coins.

#include "content/lobby/Lobby.h"
#include "content/models/Items.h"
#include "content/models/SceneryModels.h"
#include "frontend/home/WeaponStyleManager.h"
#include "frontend/screens/SmallScreens.h"
#include "lobby/LobbyViews.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace zd::lobby {
namespace {

using namespace kit;

/// By weapon skin, from the first.
constexpr std::array kStylePrices{0, 500, 1000, 1500, 2500, 4000, 7000, 12000};
constexpr int kPreviewWeapon = 4;  // The M416, which shows much of its skin.
// Three aisles of 260 with two gaps of 24 take 828 of the 900.
constexpr Placement kSheet = Centered({900, 560}, {0, -52});

/// Sways its object from side to side, so that it catches the light.
class Turntable final : public Component {
 public:
  // The angle comes straight from the clock and is not summed up frame by frame, so it neither
  // drifts nor depends on the frame rate. The sine swings the yaw between 66 and 114 degrees, and
  // one full sway takes 2 * pi, about 6.28, of the clock's units.
  void Update() override { Self().SetLocalRotation(Euler(-10, 90 + 24 * std::sin(GetClient().clock.time), 0)); }
};

// These parts hang on the canvas, because the controls are hidden while a shop is open. All of
// them start inactive, and the character holds each one to show it with the skins page.
void AddSkinSelection(const Lobby& lobby) {
  LobbyPlayer& character = lobby.character;
  const Shape disc = theme::Raised(theme::kBlue, theme::kRound);
  character.leftArrow = IconButton(lobby.canvas, "PreviousSkin", Centered(Vec2(92), {-270, 0}), Icon::ArrowLeft,
                                   Invoke(character, &LobbyPlayer::leftCharacterselect), InputKey::Left, disc)
                            .Self()
                            .SetActive(false);
  character.rightArrow = IconButton(lobby.canvas, "NextSkin", Centered(Vec2(92), {270, 0}), Icon::ArrowRight,
                                    Invoke(character, &LobbyPlayer::rightCharacterselect), InputKey::Right, disc)
                             .Self()
                             .SetActive(false);
  Object& button = Tile(lobby.canvas, "BuyOrUse", At(anchor::kCenter, {290, -250}, {260, 76}),
                        theme::Raised(theme::kGreen, 18), Invoke(character, &LobbyPlayer::BuyOrSelectChar))
                       .Self();
  character.ButtonBuyOrSlecetChar = button.SetActive(false);
  // The character writes it: "USE" or a price, as they are.
  character.TextButtonBuy = Text(button, "Caption", Inset(64, 6, 64, 6), "", theme::Plain(36));
  // Starts hidden, since the caption can also be "USE", which has no price to mark.
  character.ImagecoininTextButtonBuy =
      Symbol(button, Icon::Coin, Around(anchor::kLeft, {38, 0}, Vec2(46))).Self().SetActive(false);

  // Placed relative to the view of the skins, so it moves along if that view is moved. Like the
  // buttons, it is off until the page needs it.
  Object& light = lobby.scene.Create("SkinLight", lobbyViews::kSkins + Vec3(2, 2, 3)).SetActive(false);
  light.Add<Light>(Light::Kind::Point, Rgb(0xfff0d8), 0.12f, 14.0f);
  character.lightforchar = light;
}

void AddStore(const Lobby& lobby) {
  Object& sheet = Panel(lobby.canvas, "StoreUI", kSheet, {Rgb(0x24365E), 20, 0.65f, 2, theme::kPanel.borderColor});
  lobby.character.StoreUI = sheet.SetActive(false);
  Object& row = Row(sheet, "Aisles", Stretch(), 24);
  // The same ShopPage constants dress the home screen's buttons, so caption, icon, colour and
  // action agree in both places. COINS is offered only here, and STORE is left out because this is
  // the page it opens.
  for (const auto& [name, page] :
       {std::pair{"StoreSkins", kSkinsPage}, {"StoreWeapons", kWeaponsPage}, {"StoreCoins", kCoinsPage}}) {
    Object& tile =
        Tile(row, name, Centered({260, 480}), theme::Raised(page.color, 20), Invoke(lobby.character, page.open)).Self();
    Object& halo = Plate(tile, "Halo", Centered(Vec2(200), {0, 50}), {kWhite.WithAlpha(0.16f), theme::kRound}).Self();
    Symbol(halo, page.icon, Stretch(40));
    Text(tile, "Caption", BottomStrip(70, 56, 16), page.caption, theme::Plain(36));
  }
}

void AddCoinsPanel(const Lobby& lobby) {
  // The coins are text, which allows "120+". They are only shown: nothing here pays them, so a
  // change in the rewards has to be repeated in this list.
  struct Earning {
    Icon icon;
    const char *deed, *coins;
  };
  Object& sheet = Panel(lobby.canvas, "BuyCoinsUI", Centered({720, 500}, {0, -40}));
  lobby.character.BuyCoinsUIObject = sheet.SetActive(false);
  Text(sheet, "Heading", TopStrip(22, 50, 24), "Coins are earned by playing", theme::Plain(30, theme::kGold));
  Object& column = Column(sheet, "Earnings", Inset(28, 92, 28, 130));
  for (const Earning& earning :
       {Earning{Icon::Trophy, "Win a match", "120+"}, Earning{Icon::Timer, "Finish a match", "30+"},
        Earning{Icon::Skull, "Eliminate a player", "10"}}) {
    Object& row = Plate(column, "Earning", TopStrip(0, 78), theme::kCard).Self();
    Symbol(row, earning.icon, Around(anchor::kLeft, {48, 0}, Vec2(46)));
    Text(row, "Deed", Inset(96, 4, 180, 4), earning.deed, theme::Left(26));
    Counter(row, "Coins", At(anchor::kRight, {-14, 0}, {150, 50}), Icon::Coin, earning.coins);
  }
  // Added before the button, whose action is bound to it. It is handed the hidden "Coming soon"
  // line below, and no purchase is wired up on this panel.
  auto& soon = sheet.Add<Soon>();
  TextButton(sheet, "CoinPacks", At(anchor::kBottom, {0, 52}, {300, 64}), "COIN PACKS", Invoke(soon, &Soon::Soonn),
             theme::kSlate);
  soon.TextSoon =
      Text(sheet, "Soon", BottomStrip(14, 30), "Coming soon", theme::Plain(20, theme::kGold)).Self().SetActive(false);
}

// Index counts from 0, while the component's NumberStyleWeapon counts from 1: index 0 is style 1,
// at a price of 0.
void AddStyleTile(Object& panel, int index) {
  // Two columns, filled row by row. Index 5 gives column 1 and row 2, so the tile lies at (18 +
  // 218, -18 - 232) = (236, -250). Eight tiles end at 18 + 3 * 116 + 106 = 472, and the button
  // below starts at 580 - 92 = 488, so a fifth row would run into it.
  const Vec2 cell(index % 2, index / 2);
  const Placement place = At(anchor::kTopLeft, Vec2(18, -18) + cell * Vec2(218, -116), {206, 106});
  auto& tile = Plate(panel, fmt::format("Style{}", index + 1), place, theme::Raised(theme::kSlate))
                   .Self()
                   .Add<PressSytleWeapon>();
  Object& object = tile.Self();
  // The button comes after the component, because its action needs the component to call. That is
  // why a Plate is used here and not a Tile, which takes its action when it is made.
  object.Add<Button>(Invoke(tile, &PressSytleWeapon::Presss));
  tile.NumberStyleWeapon = index + 1;
  tile.PriceStyle = kStylePrices[index];
  // WeaponSkins has to hold at least as many entries as kStylePrices, in the same order. The
  // swatch below reads its colour from this material, so it must be set first.
  tile.mat = WeaponSkins()[index];
  Object& swatch = Plate(object, "Swatch", TopStrip(7, 58, 7), {ColorOfSkin(*tile.mat), 9, 0.75f}).Self();
  Picture(swatch, "Weapon", Stretch(-2), WeaponIcon(kPreviewWeapon), kBlack.WithAlpha(0.6f));
  tile.PriceText = Text(object, "Price", Inset(46, 68, 20, 6), "", theme::Plain(21));
  // Coin and tick share one place, as a style shows either its price or that it is owned.
  const Placement mark = Around(anchor::kBottomLeft, {30, 22}, Vec2(28));
  tile.Coin = Symbol(object, Icon::Coin, mark).Self();
  tile.IconOwned = Symbol(object, Icon::Tick, mark, Rgb(0x8DF59B)).Self();
}

// Returns the weapon's renderer, through which the manager can change the skin. The stand around
// it starts hidden and goes to the character, which can then switch crate and weapon together.
MeshRenderer& AddWeaponPreview(const Lobby& lobby) {
  Object& stand = lobby.scene.Create("WeaponPreview", lobbyViews::kShops + Vec3(-1.5f, -3.55f, 5.5f)).SetActive(false);
  lobby.character.WeaponForStyleUI = stand;
  Object& crate = stand.AddChild("Crate", Vec3(0), Euler(0, 20, 0)).SetLocalScale(Vec3(0.62f));
  crate.Add<MeshRenderer>(ModelOf(SceneryKind::Crate).mesh);
  // The same weapon as in the tiles' pictures, so that swatch and preview match.
  const MeshRef& mesh = WeaponMeshes()[kPreviewWeapon];
  Object& turntable = stand.AddChild("Turntable", kUp * 3.75f).Add<Turntable>().Self();
  // Shifting the mesh by minus its centre puts its middle on the turntable's axis; otherwise it
  // would swing around the model's origin. The sway is written to the parent, so this offset is
  // left alone.
  return turntable.AddChild("Weapon", -mesh->bounds.Center()).Add<MeshRenderer>(mesh);
}

void AddWeaponStyles(const Lobby& lobby) {
  Object& panel = Panel(lobby.canvas, "WeaponStyleUI", At(anchor::kRight, {-60, -40}, {460, 580})).SetActive(false);
  lobby.character.WeaponStyleUI = panel;
  auto& manager = panel.Add<WeaponStyleManager>();
  manager.PlayLobby = lobby.character;
  manager.Weapon = AddWeaponPreview(lobby);
  manager.firstMaterial = WeaponSkins().front();
  // One tile for each price. The signed size keeps the comparison with the int index free of mixed
  // signs.
  for (int i = 0; i < std::ssize(kStylePrices); ++i) AddStyleTile(panel, i);

  Object& button = Tile(panel, "BuyOrSelect", BottomStrip(18, 74, 18), theme::Raised(theme::kGreen, 18),
                        Invoke(manager, &WeaponStyleManager::ButtonPressedNooow))
                       .Self();
  // The right inset of 220 keeps the caption off the price, which takes 12 + 190 = 202 from that
  // edge.
  manager.TextButton = Text(button, "Caption", Inset(26, 6, 220, 6), "", theme::Left(34));
  Object& price =
      Plate(button, "Price", At(anchor::kRight, {-12, 0}, {190, 50}), {theme::kWell.color, theme::kRound}).Self();
  manager.TextpriceButton = Text(price, "Text", Inset(44, 4, 30, 4), "", theme::Plain(25));
  manager.CoinButton = Symbol(price, Icon::Coin, Around(anchor::kLeft, {26, 0}, Vec2(36))).Self();
}

}  // namespace

// The page title and the closing button are made once and shared by the pages, so the character
// has to show and hide them along with whichever page is open.
void AddShops(const Lobby& lobby) {
  AddSkinSelection(lobby);
  AddStore(lobby);
  AddCoinsPanel(lobby);
  AddWeaponStyles(lobby);
  LobbyPlayer& character = lobby.character;
  // Beside the profile, which stays in view on every page.
  character.TextCharChoss = Text(lobby.canvas, "PageTitle", At(anchor::kTopLeft, {412, -30}, {440, 64}), "",
                                 theme::Outlined(48, kWhite, anchor::kLeft));
  character.TextCharChoss->Self().SetActive(false);
  // Stands in the corner of the Exit button, which is hidden with the controls while a shop is
  // open. It has no key of its own.
  character.x = IconButton(lobby.canvas, "ClosePage", At(anchor::kTopRight, {-20, -18}, Vec2(64)), Icon::Close,
                           Invoke(character, &LobbyPlayer::exitselectCharacter), InputKey::None,
                           theme::Raised(theme::kRed, theme::kRound))
                    .Self()
                    .SetActive(false);
}

}  // namespace zd::lobby
