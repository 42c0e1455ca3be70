#pragma once

#include "platform/scene/FrameRateMeter.h"
#include "platform/scene/Object.h"

namespace zd {

class AudioSource;
class Label;
class LobbyPlayer;

/// Opens the app's store page, if the configuration named one.
void OpenStorePage(Client& client);

/// The quality level, 1 to 3, for a device that shows this many frames a second.
int QualityForFrameRate(int framesPerSecond);

/// The home screen: the profile, the choice of Solo or Squad, and the rating prompt. After a sign-up it also measures
/// the frame rate to choose the graphics quality.
class LobbyHomeSc final : public Component {
 public:
  void Start() override;
  void Update() override;

  /// Fills the screen; start-up calls it on every entry.
  void GooKnowValue();
  /// Shows the name and level anew.
  void ReloadValues();
  /// Measures the frame rate for six seconds, stores the quality that suits it, and loads the lobby again.
  void GoAvg(const std::string& nickname);

  // Buttons.
  void SoloButton() { ChooseMode("Solo"); }
  void SquadButton() { ChooseMode("Squad"); }
  void OnClickRate();
  void RateButtonFromCanvasOnly();
  void ExitRateButtonFromCanvasOnly();
  void OnClickShare();
  void OnClickChatUI();
  void BuyCoins();
  void ShowAdsTable();
  void ExitAdsTable();
  /// The lobby shows no advert: its coins come from the videos after a match.
  void ShowAds() {}
  void Repair();

  Handle<Label> playerName, LevelPlayer, MyCoins, playerScore, playerkills, SquadText, SoloText;
  Handle<Object> CanvasRateGame, CanvasFixBlackScreen, ChatUI, tableAds, Socailbuttons, ConntionObject;
  Handle<AudioSource> sourceclick;
  Handle<LobbyPlayer> lobbyPlayer;

 private:
  void ChooseMode(const std::string& mode);
  void GetFPS();

  bool isChat = false;
  bool IsSocial = true;                  ///< The next press shows the share buttons.
  std::optional<FrameRateMeter> meter_;  ///< While the frame rate is measured.
  std::vector<int> FPS;
};

}  // namespace zd
