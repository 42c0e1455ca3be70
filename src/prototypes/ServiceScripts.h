#pragma once

#include <filesystem>

#include "platform/scene/Object.h"
#include "platform/ui/Label.h"

/// Scripts that each try one outside service.
namespace zd {

/// Downloads an expansion file.
class Fid final : public Component {
 public:
  void Start() override { StartRoutine(Download()); }

  std::string URLObb;            ///< Empty for the one on the game web server.
  std::filesystem::path folder;  ///< Empty for the working folder.

 private:
  Routine Download();
};

/// Loads and shows an interstitial, and says how that went.
class AdTestOnly final : public Component {
 public:
  void Startnow();
  void ShowAd();

  Handle<Label> InfoTextt;
};

/// Posts a form.
class ZelpharTring final : public Component {
 public:
  void Start() override;
};

/// Calls the restart routine.
class TestDuun final : public Component {
 public:
  void Start() override;
};

}  // namespace zd
