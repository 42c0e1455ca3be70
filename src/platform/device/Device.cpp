/*
 * Stands between the game and the machine it runs on. UseThisComputer fills in real values and
 * sets the browser hook; until then OpenAddress opens nothing and ReclaimMemory only counts. Pause
 * listeners are tied to an owner and pass away with it.
 */
#include "platform/device/Device.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

namespace zd {
namespace {

constexpr std::pair<std::string_view, Language> kLanguages[] = {{"ar", Language::Arabic},
                                                                {"ru", Language::Russian},
                                                                {"es", Language::Spanish},
                                                                {"fr", Language::French},
                                                                {"de", Language::German}};

std::string_view SystemLocale() {
  // The first variable that is set and not empty wins, in the order POSIX gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

void LaunchBrowser(std::string address) {
  char program[] = "xdg-open";
  char* arguments[] = {program, address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) return;
  // Collects the child's exit status so that it doesn't linger as a zombie, without making the
  // caller wait.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
  for (const auto& [code, language] : kLanguages) {
    // Compares only the part before the country, encoding or variant: "de_DE.UTF-8" gives "de",
    // and plain "fr" stays whole.
    if (locale.substr(0, locale.find_first_of("_.@")) == code) return language;
  }
  return Language::Other;
}

bool Device::OpenAddress(const std::string& address) const {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  // The letter is unsigned because bytes above 127, as in UTF-8, could otherwise be negative and
  // count as control characters.
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter < ' '; })) return false;
  if (browser) browser(address);
  return true;
}

void Device::OnPause(Component& owner, std::function<void(bool)> listener) {
  std::erase_if(pauseListeners_, [](const PauseListener& old) { return !old.owner; });
  pauseListeners_.push_back({owner, std::move(listener)});
}

void Device::SetPaused(bool paused) {
  // Only a change is reported; setting the same state again does nothing.
  if (std::exchange(paused_, paused) == paused) return;
  // Walks a copy, since a listener may call OnPause and change the list. The owner is checked just
  // before its call because an earlier listener may have destroyed it.
  for (const PauseListener& listener : std::vector(pauseListeners_)) {
    if (listener.owner) listener.call(paused);
  }
}

void Device::ReclaimMemory() {
  ++memoryReclaims;
  if (isThisComputer_) malloc_trim(0);
}

void Device::UseThisComputer(const std::filesystem::path& dataFolder) {
  isThisComputer_ = true;
  // Bytes to megabytes: 2097152 pages of 4096 bytes give 8192.
  memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  language = LanguageOfLocale(SystemLocale());
  externalStorage = std::filesystem::absolute(dataFolder / "storage").string();
  browser = LaunchBrowser;
}

}  // namespace zd
