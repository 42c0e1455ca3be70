/*
 * Mounts this version's expansion file, or fetches it through steps chained by timers and
 * routines. Start goes straight to the next scene if the file is ready; otherwise Starx runs
 * GetUrlObb for the address, and DownloadFile follows with Ppprogress beside it. Success sets a
 * flag for the version and then restarts the app. A failure in either request stops the chain at
 * the error panel, from which ErorConnx re-enters at GetUrlObb.
 */
#include "frontend/startup/StartLoading.h"

#include "common/Expansion.h"
#include "common/Keys.h"
#include "common/WebRequest.h"
#include "frontend/startup/ServerConfig.h"
#include "platform/device/Device.h"
#include "platform/http/Transfer.h"
#include "platform/scene/Client.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr int kGoodDeviceMegabytes = 2500;
/// Shown as the whole, in megabytes, if the server announces no length.
constexpr float kUsualFileSize = 97.5f;

}  // namespace

// The first division is integral and drops odd bytes: 97,549,999 becomes 97,549, then 975.49,
// which rounds to 975 and shows as 97.5.
float StartLoading::Megabytes(std::uint64_t bytes) { return std::nearbyint(bytes / 1000 / 100.0f) / 10; }

std::filesystem::path StartLoading::PathObbFile(const Device& device, int appVersion) {
  return fmt::format("{0}/Android/obb/{1}/main.{2}.{1}.obb", device.externalStorage, device.appIdentifier, appVersion);
}

Device& StartLoading::GetDevice() const { return GetClient().Get<Device>(); }

void StartLoading::Awake() {
  GetDevice().screenNeverSleeps = true;
  GetDevice().OnPause(*this, [this](bool) {
    // The exchange clears the flag as it reads it, so ordinary pauses do nothing and one request
    // is answered once.
    if (std::exchange(IsDownloadedObb, false)) GetDevice().Restart();
  });
}

void StartLoading::Start() {
  ProgressMBdownloader->text = "Loading..";
  version_ = AppVersion(GetDevice());
  file_ = PathObbFile(GetDevice(), version_);
  Prefs& prefs = GetClient().prefs;
  // The flag alone does not suffice: a file that no longer reads leads to a new download.
  if (prefs.Has(keys::IsDownloadedObbVer(version_)) && Mount()) {
    ProgressImage->fillAmount = 1;
    ProgressMBdownloader->text = "%100";
    return GetClient().LoadScene(nextScene);
  }
  prefs.Delete(keys::IsDownloadedObbVer(version_));
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing and stopping the start.
  remove(PathObbFile(GetDevice(), version_ - 1), ignored);
  ProgressImage->fillAmount = 0.01f;
  timers.After(2, "Starx", [this] { Starx(); });
}

bool StartLoading::Mount() {
  const std::optional<Expansion> expansion = Expansion::Read(file_);
  if (expansion) GetClient().Get<Expansion>() = *expansion;
  return expansion.has_value();
}

void StartLoading::Starx() {
  SetActive(PicBack1, false);
  SetAllActive({{IconGame, TutrialImagess}}, true);
  StartRoutine(GetUrlObb());
}

Routine StartLoading::GetUrlObb() {
  const std::string path = fmt::format("/game/{}{}.php", version_, IsItForGalaxyStore ? "_Galaxy" : "");
  const WebReply reply = co_await WebRequest(GetClient(), path).Send();
  if (reply.Failed()) co_return SetActive(ErrorConnecting, true);
  std::error_code ignored;
  create_directories(file_.parent_path(), ignored);
  timers.After(2, "StartDownObbInvoke", [this, address = reply.Text()] { StartRoutine(DownloadFile(address)); });
}

// The address is taken by value, so the routine owns it across its suspensions.
Routine StartLoading::DownloadFile(std::string address) {
  const std::shared_ptr<const Transfer> download = GetClient().Get<Http>().Download(address, file_);
  StartRoutine(Ppprogress(download));
  co_await Finished(download);
  std::string problem = download->Error();
  // A transfer without an error must still mount before it counts as a success.
  if (problem.empty() && !Mount()) problem = "The file is damaged";
  if (!problem.empty()) {
    GetClient().log.Error("The download failed: {}", problem);
    co_return SetActive(ErrorConnecting, true);
  }
  ProgressImage->fillAmount = 1;
  // The flag is written at 2 s and the restart comes at 8 s, so the next start finds it set.
  timers.After(2, "Loadinggo", [this] { Loadinggo(); });
  timers.After(8, "RestartScane", [this] { RestartScane(); });
}

Routine StartLoading::Ppprogress(std::shared_ptr<const Transfer> download) {
  const float period = GetDevice().memoryMegabytes >= kGoodDeviceMegabytes ? 0.5f : 1;
  while (download->Error().empty()) {
    const float whole = download->BytesExpected() > 0 ? Megabytes(download->BytesExpected()) : kUsualFileSize;
    const float arrived = Megabytes(download->BytesReceived());
    ProgressMBdownloader->text = fmt::format("{}MB / {}MB", arrived, whole);
    // Tested after the text is written, so the final figures show, and before the bar is touched,
    // which DownloadFile sets to full.
    if (download->IsDone()) break;
    // A length of 40,000 bytes rounds to 0 MB, so the division needs this guard.
    ProgressImage->fillAmount = whole > 0 ? arrived / whole : 0;
    co_await Seconds(period);
  }
}

void StartLoading::Loadinggo() {
  ProgressMBdownloader->text = "Loading..";
  SetActive(TutrialImagess, false);
  GetClient().prefs.Set(keys::IsDownloadedObbVer(version_), 1);
}

void StartLoading::RestartScane() {
  // The scene changes at the end of the frame, after all of these.
  constexpr int kRestartRequests = 4;
  // Set before the restart requests, so that a pause from here on restarts the app through the
  // handler from Awake.
  IsDownloadedObb = true;
  GetClient().LoadScene("HomeScreen");
  for (int i = 0; i < kRestartRequests; ++i) GetDevice().Restart();
}

void StartLoading::ErorConnx() {
  SetActive(ErrorConnecting, false);
  ProgressMBdownloader->text = "Loading..";
  StartRoutine(GetUrlObb());
}

void StartLoading::CloseApp() { GetDevice().Quit(); }

}  // namespace zd
