#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace zd {

enum class Language { Arabic, Russian, Spanish, French, German, Other };

/// The machine that a client runs on and the app's standing with it. As made, it is a plain phone that touches
/// nothing outside the client; `UseThisComputer` makes it real.
class Device {
 public:
  int memoryMegabytes = 4096;
  Language language = Language::Other;
  std::string graphicsType = "OpenGLES3";
  std::string graphicsVersion = "OpenGL ES 3.0";
  std::string appIdentifier = "org.zandrift.game";
  std::string appVersion = "1";  ///< An integer.
  std::string externalStorage;   ///< Empty if there is none.
  std::function<void(const std::string& address)> browser;

  // What the game asks of the main loop.
  int targetFrameRate = 50;
  bool screenNeverSleeps = false;
  bool quitRequested = false;
  int restartsRequested = 0;
  int memoryReclaims = 0;

  void Quit() { quitRequested = true; }
  /// Asks for the app to be launched again so that it sees new files. A desktop sees them without that.
  void Restart() { ++restartsRequested; }
  /// Hands the heap's free memory back to the system, on this computer; a plain phone only counts the request.
  void ReclaimMemory();
  /// Shows an http or https address in the browser. False for any other.
  bool OpenAddress(const std::string& address) const;

  /// Calls `listener` whenever the app goes to the background (true) or comes back, for as long as `owner` exists.
  void OnPause(Component& owner, std::function<void(bool paused)> listener);
  void SetPaused(bool paused);

  /// Takes the memory size and language from the system, opens addresses with its browser, trims the heap, and keeps
  /// the external storage in the data folder.
  void UseThisComputer(const std::filesystem::path& dataFolder);

 private:
  struct PauseListener {
    Handle<Component> owner;
    std::function<void(bool)> call;
  };

  std::vector<PauseListener> pauseListeners_;
  bool paused_ = false;
  bool isThisComputer_ = false;
};

/// The language of a locale name such as "de_DE.UTF-8".
Language LanguageOfLocale(std::string_view locale);

}  // namespace zd
