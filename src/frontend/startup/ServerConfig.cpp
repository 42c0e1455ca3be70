/*
 * Turns one delimited record into typed settings and copies them to the prefs. Parse fills a
 * private Prefs first, so a record that fails halfway leaves the caller's prefs untouched until
 * Store is called.
 */
#include "frontend/startup/ServerConfig.h"

#include "common/Keys.h"
#include "common/WebReply.h"
#include "platform/device/Device.h"

namespace zd {
namespace {

template <class T>
bool ReadField(Prefs& values, const Key<T>& key, const std::string& field) {
  std::optional<T> value;
  if constexpr (std::is_same_v<T, int>) value = web::ParseInt(field);
  if constexpr (std::is_same_v<T, float>) value = web::ParseFloat(field);
  if constexpr (std::is_same_v<T, std::string>) value = field;
  if (value) values.Set(key, *value);
  return value.has_value();
}

}  // namespace

std::optional<ServerConfig> ServerConfig::Parse(std::string_view record) {
  using namespace keys;
  // The order is the record's own: field 1 goes to the first key and field 13 to the last, and
  // each key's type picks the parser.
  const auto afterVersion = std::tie(WaitTimeToStartGame, CountPlayersToStartGame, DamageFloat, HealthFloat, ADvideoEsm,
                                     ADvideoEsmID, ADbiniEsm, ADbiniBan, UrlUpdate, DamageBotFloat, TimeCreateBotFloat,
                                     SendRateNumber, SendRateOnSerializeNumber);
  const std::vector<std::string> fields = SplitAt(record, web::kFieldMark);
  const std::optional<int> version = web::ParseInt(fields.front());
  if (!version || fields.size() != 1 + std::tuple_size_v<decltype(afterVersion)>) return std::nullopt;

  ServerConfig config;
  config.Version = *version;
  std::size_t index = 0;
  // The fold runs left to right and stops at the first unreadable field; the increment comes
  // first, so field 0, the version, is skipped.
  const auto readAll = [&](const auto&... key) { return (ReadField(config.values_, key, fields[++index]) && ...); };
  return std::apply(readAll, afterVersion) ? std::optional(config) : std::nullopt;
}

void ServerConfig::Store(Prefs& prefs) const {
  for (const auto& entry : values_.All()) {
    // The type held by the variant rebuilds a key of that same type.
    std::visit([&]<class T>(const T& value) { prefs.Set(Key<T>{entry.first}, value); }, entry.second);
  }
}

std::string ServerConfig::UpdateAddress() const { return values_.Get(keys::UrlUpdate); }

int AppVersion(const Device& device) { return web::ParseInt(device.appVersion).value_or(0); }

}  // namespace zd
