#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace zd::web {

/// The web server's settings. The defaults let one player start a match alone, with adverts off.
struct Config {
  // What every client is told at start-up, in the order of the record.
  int minimumVersion = 1;
  int startCountSeconds = 20;  ///< Vorezod Ured counts ten fewer.
  int playersToStart = 1;
  float damage = 0.4f;
  float health = 1;
  std::string videoUnit = "none";
  std::string advertAppId = "none";
  std::string interstitialUnit = "none";
  std::string bannerUnit = "none";
  std::string updateAddress;
  float botDamage = 0.2f;
  float botDelaySeconds = 20;
  int sendRate = 20;
  int streamRate = 10;

  std::filesystem::path expansionFile;
  std::string expansionAddress;       ///< Where clients fetch that file, if not from this server.
  std::filesystem::path certificate;  ///< With `key`, both PEM: the server then speaks HTTPS only.
  std::filesystem::path key;

  /// The 14 fields as clients read them.
  std::string Record() const;
};

/// `defaults` with the TOML file's values over them, or what is wrong with the file.
std::variant<Config, std::string> ReadConfig(const std::filesystem::path& file, Config defaults = {});

}  // namespace zd::web
