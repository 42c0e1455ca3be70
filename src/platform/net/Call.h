#pragma once

#include <optional>

#include "platform/net/Values.h"

namespace zd {

/// Declares a network call: its name on the wire and the types of its arguments.
///
///     inline constexpr Call<float, float> TakeDamage{"TakeDamage"};
template <class... Args>
struct Call {
  static_assert(((wire::kTypeLetter<Args> != 0) && ...), "Calls carry bool, int, float, std::string, Vec3 and Quat");

  /// Empty if an argument cannot travel: an overlong or ill-formed text, or a number that is not finite.
  static std::optional<Bytes> Encode(const Args&... args) {
    Bytes bytes;
    wire::Writer writer(bytes);
    writer.Put(Signature());
    (wire::PutValue(writer, args), ...);
    if (!writer.Ok()) return std::nullopt;
    return bytes;
  }

  /// Empty unless `bytes` are exactly such arguments, all of them sound.
  static std::optional<std::tuple<Args...>> Decode(ByteView bytes) {
    wire::Reader reader(bytes);
    reader.Require(reader.Next<std::string>() == Signature());
    std::tuple<Args...> args{wire::GetValue<Args>(reader)...};
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return args;
  }

  static std::string Signature() { return {wire::kTypeLetter<Args>...}; }

  std::string_view name;
};

}  // namespace zd
