#pragma once

#include "frontend/startup/SignUp.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class InputField;
class Label;
class LobbyHomeSc;
class NameScript;
class ServerConfig;

/// The lobby's start-up. Once in a run it fetches the configuration and the bots' names, turns an old app away and
/// signs a new player up; every time, it then opens the home screen.
class StartScaneSetting final : public Component {
 public:
  void Start() override;

  // Buttons.
  void updateApp();
  void RestartGameEroor();
  void NowYouCanEnter() { RestartGameEroor(); }
  void ExitGameeee();
  void QuiteNow();
  void SelectMale() { Select(kMale); }
  void SelectFemale() { Select(kFemale); }
  void SignUp();

  Handle<Object> Canves;  ///< Covers the home screen until start-up is over.
  std::array<Handle<Object>, 3> startPictures;
  Handle<Object> LoadingText, MainBackground, UpdateMessege, EroorConneing, ExitAfterSignupObject;
  Handle<Object> SignUP, MaleOWNED, MaleSELECT, FeMaleOWNED, FeMaleSELECT;
  Handle<InputField> Nameplayer;
  Handle<Label> MessegeErrorOrTaken;

  Handle<LobbyHomeSc> HS;
  Handle<NameScript> NS;
  Handle<Object> LauncherObject;
  Template IsThereInfoOb;
  /// Runs whenever the home screen opens.
  std::function<void()> startParty;

 private:
  Routine Getdata();
  void Recorddata(const ServerConfig& config);
  Routine GetNames();
  /// Takes one from the budget that both requests share; once it is spent, shows the error panel.
  bool MayRetry();
  void ShowConnectionError();
  void CheckSingin();
  /// Opens the home screen to a player signed up on this device, and the sign-up to anybody else.
  void SignInOrUp();
  void EnterHome();
  /// The start picture with its text, or else the plain background.
  void ShowLoading(bool loading);

  void NewPlayer();
  void Select(Gender chosen);
  Routine CheckName(std::string nickname);
  void Refuse(const NicknameRefusal& refusal);

  int RandomImage = 0;
  int TryConnection = 0;
  Gender gender = kMale;
  bool CanSignUp = true;
};

}  // namespace zd
