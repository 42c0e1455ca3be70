/*
 * Reads the web server's settings from a TOML file and writes the record that clients are sent.
 * ReadConfig looks up each key in the table from SettingsOf, which points at the matching field,
 * and Assign checks the value's type and stores it there. The first problem ends the reading with
 * a message in place of a Config.
 */
#include "server/web/Config.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <map>

#include "server/web/Replies.h"

namespace zd::web {
namespace {

using Setting = std::variant<int*, float*, std::string*, std::filesystem::path*>;

// The pointers lead into the caller's config, so the map must not outlive or outlast a move of
// that object.
std::map<std::string_view, Setting> SettingsOf(Config& config) {
  return {{"minimum_version", &config.minimumVersion},
          {"start_count_seconds", &config.startCountSeconds},
          {"players_to_start", &config.playersToStart},
          {"damage", &config.damage},
          {"health", &config.health},
          {"video_unit", &config.videoUnit},
          {"advert_app_id", &config.advertAppId},
          {"interstitial_unit", &config.interstitialUnit},
          {"banner_unit", &config.bannerUnit},
          {"update_address", &config.updateAddress},
          {"bot_damage", &config.botDamage},
          {"bot_delay_seconds", &config.botDelaySeconds},
          {"send_rate", &config.sendRate},
          {"stream_rate", &config.streamRate},
          {"expansion_file", &config.expansionFile},
          {"expansion_address", &config.expansionAddress},
          {"certificate", &config.certificate},
          {"key", &config.key}};
}

/// Stores one value of the file; false if it is not of the setting's kind.
struct Assign {
  const toml::node& node;
  const std::filesystem::path& folder;

  template <class Number>
  bool operator()(Number* setting) const {
    // value() converts where it can, even true to 1, so is_number is needed to refuse booleans. A
    // fraction such as 2.5 has no int value, and isfinite refuses TOML's inf and nan.
    const auto value = node.value<Number>();
    if (value) *setting = *value;
    return value && node.is_number() && std::isfinite(*value);
  }
  bool operator()(std::string* setting) const {
    *setting = node.value_or("");
    return node.is_string() && IsPlainText(*setting);
  }
  // A relative path counts from the settings file's folder, not the working directory: "cert.pem"
  // in /etc/web.toml means /etc/cert.pem. An absolute path replaces the folder.
  bool operator()(std::filesystem::path* setting) const {
    *setting = folder / node.value_or("");
    return node.is_string();
  }
};

}  // namespace

std::string Config::Record() const {
  // Clients read the fields by position, so this order is part of the protocol.
  const auto fields =
      std::tie(minimumVersion, startCountSeconds, playersToStart, damage, health, videoUnit, advertAppId,
               interstitialUnit, bannerUnit, updateAddress, botDamage, botDelaySeconds, sendRate, streamRate);
  return std::apply([](const auto&... field) { return Fields({fmt::to_string(field)...}); }, fields);
}

std::variant<Config, std::string> ReadConfig(const std::filesystem::path& file, Config config) {
  toml::table table;
  try {
    // A file that cannot be opened ends up in the same handler as one with bad syntax.
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    return fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description());
  }
  const auto settings = SettingsOf(config);
  for (const auto& [key, node] : table) {
    const auto setting = settings.find(key.str());
    // An unknown key is an error, so a misspelt setting does not silently keep its default.
    if (setting == settings.end()) return fmt::format("{}: there is no setting {}", file.string(), key.str());
    if (!std::visit(Assign{node, file.parent_path()}, setting->second)) {
      return fmt::format("{}: {} cannot have that value", file.string(), key.str());
    }
  }
  // HttpServer chooses HTTPS by the certificate alone, so a lone certificate or key has to be
  // caught here.
  if (config.certificate.empty() != config.key.empty()) {
    return fmt::format("{}: certificate and key go together", file.string());
  }
  return config;
}

}  // namespace zd::web
