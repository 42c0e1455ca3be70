/*
 * Drives the lobby's home screen from the stored preferences: they fill its labels, and its
 * buttons write back to them or switch panels. Measuring the frame rate spans two lives of the
 * scene. GoAvg creates the meter, Update feeds it each frame, and GetFPS takes a reading a second;
 * after the sixth it stores the quality and loads the lobby again. Start then finds the mark it
 * left.
 */
#include "frontend/home/LobbyHomeSc.h"

#include <numeric>

#include "common/Profile.h"
#include "common/Scenes.h"
#include "frontend/home/WeaponStyleManager.h"
#include "lobby/LobbyPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/render/Quality.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"
#include "player/ChoiceMark.h"
#include "player/Settings.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr int kRatingReward = 300;
constexpr std::array kMatchCountsThatAskForRating{4, 13};
constexpr int kFrameRateSamples = 6;

std::string Highlighted(std::string_view caption, int value) {
  return fmt::format("{} : <color=#F8FF81FF>{}</color>", caption, value);
}

/// The level does not outlast a run; only its name does.
void RestoreQuality(Client& client) {
  const auto& names = Settings::kLevelNames;
  const auto stored = std::ranges::find(names, client.prefs.Get(keys::Quality));
  // The position in kLevelNames is the distance from kLow, so the first name means kLow. A missing
  // or unknown name leaves the level alone.
  if (stored != names.end()) client.Get<Quality>().level = Quality::kLow + (stored - names.begin());
}

}  // namespace

void OpenStorePage(Client& client) { client.Get<Device>().OpenAddress(client.prefs.Get(keys::UrlUpdate)); }

int QualityForFrameRate(int framesPerSecond) {
  // The limits belong to the lower level: 31 is high, 30 medium, 20 low.
  return framesPerSecond > 30 ? Quality::kHigh : framesPerSecond > 20 ? Quality::kMedium : Quality::kLow;
}

void LobbyHomeSc::Start() {
  Prefs& prefs = GetClient().prefs;
  RestoreQuality(GetClient());
  prefs.Delete(keys::IWantJoinFriend);
  prefs.Delete(keys::SquadLobby);
  if (!prefs.Has(keys::PlayerWeaponStyle)) GiveFirstWeaponStyle(prefs);
  // GetFPS sets this key just before it reloads the lobby. The object is hidden now and again
  // after 5 seconds, in case something has shown it in between. Deleting the key confines this to
  // one entry.
  if (prefs.Has(keys::OnceDisConniting)) {
    SetActive(ConntionObject, false);
    timers.After(5, "ActiveConnn", [this] { SetActive(ConntionObject, false); });
    prefs.Delete(keys::OnceDisConniting);
  }
}

void LobbyHomeSc::Update() {
  if (meter_) meter_->Measure(GetClient().clock);
  // Both shops and the rewards change it.
  MyCoins->text = std::to_string(profile::Coins(GetClient().prefs));
}

void LobbyHomeSc::GooKnowValue() {
  Prefs& prefs = GetClient().prefs;
  prefs.Set(keys::PlayerCoins, profile::Coins(prefs));
  prefs.Delete(keys::IsChosseMap);
  isChat = false;
  // The ID is made once and then kept, so later entries show the same one.
  if (!prefs.Has(keys::PlayerID)) {
    prefs.Set(keys::PlayerID, fmt::format("zHmPRo{}", GetClient().random.Int(1000, 99'999'999)));
  }
  playerkills->text = Highlighted("Kills", prefs.Get(keys::PlayerKills));
  playerScore->text = Highlighted("Score", prefs.Get(keys::PointsPlayer));
  const int matches = prefs.Get(keys::MatchCounts, profile::kStartingMatchCount);
  // Only these exact counts prompt, so a player who closes it at 4 is next asked at 13, and one
  // who has used the reward button is not asked again.
  if (std::ranges::count(kMatchCountsThatAskForRating, matches) && !prefs.Has(keys::UserRated)) {
    SetActive(CanvasRateGame, true);
  }
  // Polling each second lets a name or level changed elsewhere show up without a call to this
  // class.
  timers.Every(0, 1, "Every1Sec", [this] { ReloadValues(); });
  // Every entry goes back to Squad, whatever mode was stored before.
  SquadButton();
}

void LobbyHomeSc::ReloadValues() {
  const Prefs& prefs = GetClient().prefs;
  playerName->text = DisplayText(profile::Name(prefs));
  LevelPlayer->text = std::to_string(profile::Level(prefs));
}

void LobbyHomeSc::ChooseMode(const std::string& mode) {
  GetClient().prefs.Set(keys::ModeGame, mode);
  MarkChoice(*SoloText, mode == "Solo");
  MarkChoice(*SquadText, mode == "Squad");
}

void LobbyHomeSc::OnClickRate() { OpenStorePage(GetClient()); }

void LobbyHomeSc::RateButtonFromCanvasOnly() {
  OnClickRate();
  // The coins are paid for the press itself, as nothing here learns whether a rating was given.
  // UserRated then keeps the prompt from returning. OnClickRate alone pays nothing.
  profile::AddCoins(GetClient().prefs, kRatingReward);
  GetClient().prefs.Set(keys::UserRated, 1);
  ExitRateButtonFromCanvasOnly();
}

void LobbyHomeSc::ExitRateButtonFromCanvasOnly() { SetActive(CanvasRateGame, false); }

// exchange yields the old value: the first press passes true and leaves false, so the next one
// hides the buttons. The chat below flips its flag first and uses the new value.
void LobbyHomeSc::OnClickShare() { SetActive(Socailbuttons, std::exchange(IsSocial, !IsSocial)); }

void LobbyHomeSc::OnClickChatUI() {
  sourceclick->Play();
  SetActive(ChatUI, isChat = !isChat);
}

void LobbyHomeSc::BuyCoins() { lobbyPlayer->BuyCoinUI(); }

void LobbyHomeSc::ShowAdsTable() { SetActive(tableAds, true); }

void LobbyHomeSc::ExitAdsTable() { SetActive(tableAds, false); }

void LobbyHomeSc::Repair() { SetActive(CanvasFixBlackScreen, true); }

void LobbyHomeSc::GoAvg(const std::string& nickname) {
  GetClient().Get<Network>().SetNickname(nickname + " ");
  meter_.emplace();
  timers.Every(1, 1, "GetFPS", [this] { GetFPS(); });
}

void LobbyHomeSc::GetFPS() {
  FPS.push_back(meter_->WholePerSecond());
  // Earlier readings only collect. The test is for equality, so a further tick before the scene
  // changes would not store and reload again.
  if (FPS.size() != kFrameRateSamples) return;
  Client& client = GetClient();
  // The division drops the fraction: six readings that total 185 average 30, which gives medium
  // and not high.
  const int level = QualityForFrameRate(std::reduce(FPS.begin(), FPS.end()) / kFrameRateSamples);
  client.Get<Quality>().level = level;
  // Stored by name, since RestoreQuality looks the name up after the reload. Sensitivity takes the
  // same name as the quality.
  client.prefs.Set(keys::Quality, Settings::kLevelNames[level - Quality::kLow]);
  client.prefs.Set(keys::Sensitivity, Settings::kLevelNames[level - Quality::kLow]);
  client.prefs.Set(keys::OnceDisConniting, 1);
  client.LoadScene(scenes::kLobby);
}

}  // namespace zd
