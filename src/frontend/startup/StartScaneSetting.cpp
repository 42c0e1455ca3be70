/*
 * Leads the start scene from a loading picture to the home page or the sign-up. In a fresh run
 * Getdata, Recorddata, GetNames and CheckSingin follow one another, each scheduled by the one
 * before, and CheckSingin creates the marker that lets later visits skip them. An app older than
 * the configured version stops at the update message instead. A new player goes through NewPlayer,
 * SignUp and CheckName, and only an accepted name is stored.
 */
#include "frontend/startup/StartScaneSetting.h"

#include "common/Keys.h"
#include "common/Tags.h"
#include "common/WebRequest.h"
#include "frontend/home/LobbyHomeSc.h"
#include "frontend/home/WeaponStyleManager.h"
#include "frontend/startup/ServerConfig.h"
#include "platform/device/Device.h"
#include "platform/scene/Client.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "protocol/Bytes.h"
#include "world/NameScript.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr int kMostRetries = 3;
constexpr NicknameRefusal kNoConnection{"Error Connection, Try Again!", true, 3.5f};
constexpr NicknameRefusal kTaken{"Nickname Has Taken!", false, 3.5f};

// The word may follow up to two blanks; any other reply does not free the name.
bool SaysFree(std::string_view reply) { return reply == "new" || reply == " new" || reply == "  new"; }

}  // namespace

void StartScaneSetting::Start() {
  SetActive(Canves, true);
  // Chosen before ShowLoading, which uses it as an index, and kept so that later calls switch the
  // same picture.
  RandomImage = GetClient().random.Int(0, startPictures.size() - 1);
  ShowLoading(true);
  // A player who left the sign-up earlier in this run has no nickname yet.
  if (GetScene().FindWithTag(tags::kStartUpMarker)) return SignInOrUp();
  timers.After(1, "StartGetData", [this] { StartRoutine(Getdata()); });
}

Routine StartScaneSetting::Getdata() {
  do {
    const WebReply reply = co_await WebRequest(GetClient(), web::kDataTwo).Send();
    // In a do-while loop, continue jumps to the condition, so MayRetry decides whether another
    // request is sent.
    if (reply.Failed()) continue;
    const std::optional<ServerConfig> config = ServerConfig::Parse(reply.Text());
    // A reply that arrives but does not parse ends the start at once, without a retry.
    if (!config) co_return ShowConnectionError();
    // The configuration is captured by copy because this routine has ended when the timer fires.
    co_return timers.After(0.5f, "Recorddata", [this, config] { Recorddata(*config); });
  } while (MayRetry());
}

void StartScaneSetting::Recorddata(const ServerConfig& config) {
  // Equal versions may play: with 40 required, 40 passes and 39 gets the update message.
  if (AppVersion(GetClient().Get<Device>()) >= config.Version) {
    config.Store(GetClient().prefs);
    return StartRoutine(GetNames());
  }
  // Only the update address is kept here; the other settings of the record are not stored.
  GetClient().prefs.Set(keys::UrlUpdate, config.UpdateAddress());
  ShowLoading(false);
  SetActive(UpdateMessege, true);
}

Routine StartScaneSetting::GetNames() {
  do {
    const WebReply reply = co_await WebRequest(GetClient(), web::kGetName).Send();
    if (reply.Failed()) continue;
    NS->FetchNames = reply.Slots(NameScript::kSlots);
    // A bot's name streams to the room with it: one that no call or state could carry is no name.
    std::erase_if(NS->FetchNames, [](const std::string& name) { return name.empty() || !wire::IsValidText(name); });
    NS->DontDes();
    co_return timers.After(0.2f, "CheckSingin", [this] { CheckSingin(); });
  } while (MayRetry());
}

bool StartScaneSetting::MayRetry() {
  // Compares the count before adding to it, so 0, 1 and 2 allow another request and 3 shows the
  // error. Neither fetch resets it, so both draw on the same retries.
  if (TryConnection++ < kMostRetries) return true;
  ShowConnectionError();
  return false;
}

void StartScaneSetting::ShowConnectionError() {
  SetActive(EroorConneing, true);
  SetActive(LoadingText, false);
}

void StartScaneSetting::CheckSingin() {
  GetScene().Instantiate(IsThereInfoOb);
  SignInOrUp();
}

void StartScaneSetting::SignInOrUp() {
  // CheckName sets this key once a name is accepted, so its presence means the sign-up is done.
  if (GetClient().prefs.Has(keys::IsFirstOpen)) return EnterHome();
  timers.After(0.5f, "NewPlayer", [this] { NewPlayer(); });
}

void StartScaneSetting::EnterHome() {
  HS->GooKnowValue();
  timers.After(2, "Gooooooo", [this] { Canves->SetActive(false).Destroy(2); });
  SetActive(LauncherObject, true);
  if (startParty) startParty();
}

void StartScaneSetting::ShowLoading(bool loading) {
  SetAllActive(startPictures, false);
  SetAllActive({{startPictures[RandomImage], LoadingText}}, loading);
  SetActive(MainBackground, !loading);
}

void StartScaneSetting::updateApp() { OpenStorePage(GetClient()); }

void StartScaneSetting::RestartGameEroor() { GetClient().LoadScene(GetScene().Index()); }

void StartScaneSetting::ExitGameeee() {
  ShowLoading(false);
  SetActive(ExitAfterSignupObject, true);
}

void StartScaneSetting::QuiteNow() { GetClient().Get<Device>().Quit(); }

void StartScaneSetting::NewPlayer() {
  // Stores the preset outfit, so there is one even if the player never presses a gender button.
  GetClient().prefs.Set(keys::PlayerCharacter, gender.outfit);
  ShowLoading(false);
  SetActive(SignUP, true);
  GetClient().Get<Ui>().Focus(Nameplayer.Get());
}

void StartScaneSetting::Select(Gender chosen) {
  gender = chosen;
  GetClient().prefs.Set(keys::Gender, gender.number);
  GetClient().prefs.Set(keys::PlayerCharacter, gender.outfit);
  // Compares addresses, which relies on GenderOf returning a reference to kMale itself and not to
  // a copy.
  const bool male = &GenderOf(gender.number) == &kMale;
  SetAllActive({{MaleOWNED, FeMaleSELECT}}, male);
  SetAllActive({{FeMaleOWNED, MaleSELECT}}, !male);
}

void StartScaneSetting::SignUp() {
  // False while a name is being checked, so a second press starts no second request; a refusal by
  // the server sets it again.
  if (!CanSignUp) return;
  if (const auto refusal = RefuseNickname(Nameplayer->text)) return Refuse(*refusal);
  CanSignUp = false;
  StartRoutine(CheckName(Nameplayer->text));
}

// Works on its own copy, so the name stored is the one checked even if the field changes during
// the wait.
Routine StartScaneSetting::CheckName(std::string nickname) {
  const WebReply reply = co_await WebRequest(GetClient(), web::kCheckName).With("name", nickname).Send();
  if (!SaysFree(reply.Text())) {
    CanSignUp = true;
    co_return Refuse(reply.Failed() ? kNoConnection : kTaken);
  }
  Prefs& prefs = GetClient().prefs;
  prefs.Set(keys::IsFirstOpen, 1);
  prefs.Set(keys::PlayerName, nickname);
  GiveFirstWeaponStyle(prefs);
  ShowLoading(true);
  SetActive(SignUP, false);
  HS->GoAvg(nickname);
  SendNewPlayerRecord(GetClient(), nickname, gender.word, gender.outfit);
}

void StartScaneSetting::Refuse(const NicknameRefusal& refusal) {
  if (refusal.clearsField) Nameplayer->text.clear();
  MessegeErrorOrTaken->text = refusal.message;
  // Without this, the timer of an earlier message would clear the new one: after a 3.5 s message,
  // one shown 3 s later would last only 0.5 s.
  timers.Cancel("HidMessege");
  timers.After(refusal.seconds, "HidMessege", [this] {
    if (MessegeErrorOrTaken) MessegeErrorOrTaken->text.clear();
  });
}

}  // namespace zd
