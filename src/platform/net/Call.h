#pragma once

#include <optional>
#include <stdexcept>

#include "platform/net/Values.h"

namespace zd {

/// Who may send a call. A call from anyone else is dropped before any handler sees it.
enum class From : std::uint8_t {
  AnyMember,
  /// The owner of the view that the call travels on: its creator, or the master for a scene view or a room object.
  ViewOwner,
  /// The master, as the relay saw it when the call passed through.
  Master,
};

/// Declares a network call: its name on the wire, the types of its arguments and who may send it.
///
///     inline constexpr Call<float, float> TakeDamage{"TakeDamage", From::AnyMember};
template <class... Args>
struct Call {
  static_assert(((wire::kTypeLetter<Args> != 0) && ...), "Calls carry bool, int, float, std::string, Vec3 and Quat");

  /// With `namesItsView`, the first argument must be the id of the view that the call travels on: a call about
  /// someone else is refused.
  constexpr Call(std::string_view callName, From sender, bool namesItsView = false)
      : name(callName), from(sender), aboutItsView(namesItsView) {
    if (namesItsView && !FirstIsViewId())
      throw std::logic_error("Only a call whose first argument is an int names a view");
  }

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

  static constexpr bool FirstIsViewId() {
    if constexpr (sizeof...(Args) == 0) {
      return false;
    } else {
      return std::is_same_v<std::tuple_element_t<0, std::tuple<Args...>>, int>;
    }
  }

  std::string_view name;
  From from;
  bool aboutItsView;
};

}  // namespace zd
