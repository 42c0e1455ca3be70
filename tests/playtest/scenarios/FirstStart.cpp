#include "common/Expansion.h"
#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/models/Items.h"
#include "content/scenes/GameCatalog.h"
#include "content/screens/Translations.h"
#include "harness/Home.h"
#include "platform/device/Device.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/ui/InputField.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/Mannequin.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr int kSkin = 2, kSkinPrice = 700;
constexpr int kStyle = 3, kStylePrice = 1000;

/// A new player's way through the game's front, stage by stage.
class FirstStart {
 public:
  FirstStart(const Playtest& test, Language language) : test_(test), rig_(GameCatalog(), test.rigOptions) {
    Client& client = rig_.AddClient();
    client.Get<Device>().language = language;
    client.LoadScene(scenes::kStart);
    player_ = &PlayerOf(client);
  }

  void Download() {
    AwaitText(rig_, *player_, "MB / ");
    rig_.Run(1);
    Stage("downloading");
    rig_.Await(
        "the lobby", [&] { return player_->client.scene.Index() == scenes::kLobby; }, 60);
    rig_.Require(player_->client.Get<Expansion>().islandMesh != nullptr, "the download holds the island's mesh");
    rig_.Run(0.5);
    Stage("loading");
  }

  void SignUp() {
    rig_.Web().SignUp("Taken");
    Propose("Admin");
    AwaitText(rig_, *player_, "Try Another NickName!");
    Propose("Taken");
    AwaitText(rig_, *player_, "Nickname Has Taken!");
    Tap("FEMALE");
    Stage("sign-up");
    Propose("Newcomer");
    AwaitHome(rig_, *player_);
    rig_.Require(player_->Sees("Newcomer") && player_->Sees("100"), "the home screen shows the new profile");
    rig_.Require(Stored().Get(keys::Quality) == "High", "fifty frames a second earn the best quality");
    rig_.Require(rig_.Web().Ask("/gamedata/CheckName.php?name=Newcomer") != "new", "the server knows the name");
    Stage("home");
  }

  void LookAround() {
    for (const char* page : {"Profile", "Help", "Region", "Rooms", "Start"}) {
      Tap(page);
      Stage(page);
      Tap("Close");
    }
    Tap("Exit");
    Stage("Exit");
    Tap("STAY");
    Tap("Store");
    Stage("Store");
    Tap("ClosePage");
  }

  void BuySkin() {
    OfferSkin();
    RequireRefusal();
    profile::AddCoins(Stored(), kSkinPrice);
    OfferSkin();
    Stage("Skins");
    Tap("BuyOrUse");
    Tap("BuyOrUse");
    rig_.Require(player_->CanPress("Start") && profile::Coins(Stored()) == 100, "the skin is paid for once");
  }

  void BuyWeaponStyle() {
    OfferStyle();
    Stage("Weapons");
    Tap("BuyOrSelect");
    Stage("Coins");
    RequireRefusal();
    profile::AddCoins(Stored(), kStylePrice - 100);
    OfferStyle();
    Tap("BuyOrSelect");
    Tap("BuyOrSelect");
    rig_.Require(player_->CanPress("Start") && profile::Coins(Stored()) == 0, "the last coin buys the weapon skin");
  }

  void Restart() {
    player_ = &PlayerOf(rig_.Relaunch(player_->client));
    AwaitHome(rig_, *player_);
    rig_.Require(rig_.Web().TimesAsked(".obb") == 1, "a second start downloads nothing");
    rig_.Require(player_->client.Get<Expansion>().islandMesh != nullptr, "a second start reads the file");
    rig_.Require(player_->Sees("Newcomer") && Wears(*player_->client.scene.Find("Character")), "the profile is kept");
    rig_.Require(player_->client.Get<Quality>().level == Quality::kHigh, "the measured quality is in force again");
    Stage("second start");
  }

  void ShowOffInAMatch() {
    ScriptedPlayer& other = EnterLobby(rig_, "Witness");
    PressStart(rig_, other);
    rig_.Await(
        "the first avatar", [&] { return other.HasAvatar(); }, 30);
    PressStart(rig_, *player_);
    rig_.Run(0.6);
    Stage("matching");
    const auto copy = [&] { return player_->HasAvatar() ? other.CopyOf(*player_) : nullptr; };
    rig_.Await(
        "the skin, seen by another", [&] { return copy() && Wears(copy()->Self()); }, 30);
    Stage("in a match");

    // A weapon skin is announced after landing; those who do not jump are thrown out of the aeroplane.
    const auto paintsWeapons = [&] {
      return copy() && copy()->Self().FindInChildren<ChangeWeaponHand>()->hand->materials ==
                           std::vector{WeaponSkins()[kStyle - 1]};
    };
    rig_.Await("the weapon skin, seen by another", paintsWeapons, 240);
    Stage("landed");
  }

 private:
  Prefs& Stored() const { return player_->client.prefs; }
  /// As the device's language puts it.
  std::string Said(std::string_view english) const {
    return Translate(english, player_->client.Get<Device>().language);
  }
  void Stage(std::string_view name) { test_.Stage(rig_, name); }
  void Tap(std::string_view control) { Press(rig_, *player_, control); }
  static bool Wears(const Object& body) { return body.FindInChildren<Mannequin>()->Worn() == kSkin; }

  void Propose(const std::string& nickname) {
    Tap("Nickname");
    player_->client.scene.FindFirst<InputField>()->text.clear();
    player_->Type(nickname);
    rig_.Step();
    Tap("SIGN UP");
  }

  /// From the female outfit, which is the one before.
  void OfferSkin() {
    Tap("Skins");
    Tap("NextSkin");
    rig_.Require(player_->Sees(std::to_string(kSkinPrice)), "the skin shows its price");
    if (profile::Coins(Stored()) < kSkinPrice) Tap("BuyOrUse");
  }

  void OfferStyle() {
    Tap("Weapons");
    Tap(fmt::format("Style{}", kStyle));
  }

  void RequireRefusal() {
    rig_.Require(player_->Sees("BUY COINS") && profile::Coins(Stored()) == 100, "too few coins buy nothing");
    Tap("ClosePage");
  }

  const Playtest& test_;
  Rig rig_;
  ScriptedPlayer* player_;
};

template <Language language>
void Play(const Playtest& test) {
  FirstStart story(test, language);
  story.Download();
  story.SignUp();
  story.LookAround();
  story.BuySkin();
  story.BuyWeaponStyle();
  story.Restart();
  story.ShowOffInAMatch();
}

const Scenario kFirstStart{"first-start", "A new player downloads, signs up, shops, restarts and plays", 2,
                           Play<Language::Other>, Scenario::Cast::Fixed};
const Scenario kInArabic{"first-start-arabic", "The same on a device set to Arabic", 2, Play<Language::Arabic>,
                         Scenario::Cast::Fixed};

}  // namespace
}  // namespace zd
