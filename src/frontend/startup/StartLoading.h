#pragma once

#include <filesystem>

#include "platform/scene/Object.h"

namespace zd {

class Device;
class Image;
class Label;
class Transfer;

/// The start scene's controller: it sees that this version's expansion file is on the device and whole, downloading it
/// if need be, and then leads on to the lobby.
class StartLoading final : public Component {
 public:
  /// Where that version's expansion file is kept.
  static std::filesystem::path PathObbFile(const Device& device, int appVersion);
  /// As the status line shows a download: megabytes of 1,000 whole kilobytes of 1,000 bytes, to one decimal, halves
  /// to even.
  static float Megabytes(std::uint64_t bytes);

  void Awake() override;
  void Start() override;

  // The error panel's buttons.
  void ErorConnx();
  void CloseApp();

  Handle<Label> ProgressMBdownloader;  ///< The status line.
  Handle<Image> ProgressImage;
  Handle<Object> IconGame, ErrorConnecting, PicBack1, TutrialImagess;
  std::string nextScene = "Lobby";
  bool IsItForGalaxyStore = false;  ///< This build has a download address of its own.

 private:
  Device& GetDevice() const;
  bool Mount();
  void Starx();
  Routine GetUrlObb();
  Routine DownloadFile(std::string address);
  Routine Ppprogress(std::shared_ptr<const Transfer> download);
  void Loadinggo();
  void RestartScane();

  int version_ = 0;
  std::filesystem::path file_;
  bool IsDownloadedObb = false;  ///< The next pause restarts the app.
};

}  // namespace zd
