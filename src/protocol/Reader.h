#pragma once

#include <array>
#include <string>
#include <tuple>
#include <variant>

#include "protocol/Bytes.h"

namespace zd::wire {

/// Reads what Writer wrote from bytes that may be hostile. The first error sticks, so callers check Ok() once, after
/// a whole message. Texts are valid UTF-8, floats finite and enums within `LastOf(Enum)`.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  bool Ok() const { return ok_; }
  bool AtEnd() const { return rest_.empty(); }
  /// Clears Ok() and skips the rest unless `condition` holds.
  void Require(bool condition);

  void Get(bool& value);
  void Get(std::uint8_t& value);
  void Get(std::uint32_t& value);
  void Get(std::int32_t& value);
  void Get(float& value);
  void Get(std::string& text);
  void Get(Bytes& blob);
  /// A blob, without copying it.
  void Get(ByteView& blob);

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Get(Enum& value) {
    value = static_cast<Enum>(Next<std::uint8_t>());
    Require(value <= LastOf(value));
  }

  template <class T, std::size_t N>
  void Get(std::array<T, N>& values) {
    for (T& value : values) Get(value);
  }

  template <class T>
  void Get(std::vector<T>& list) {
    list.resize(GetLength(kMaxListLength));
    for (T& value : list) Get(value);
  }

  template <class... Ts>
  void Get(std::variant<Ts...>& choice) {
    const std::size_t wanted = Next<std::uint8_t>();
    std::size_t index = 0;
    Require(((index++ == wanted && (Get(choice.template emplace<Ts>()), true)) || ...));
  }

  template <class T>
  requires requires(T& value) { T::Fields(value); }
  void Get(T& value) {
    std::apply([&](auto&... fields) { (Get(fields), ...); }, T::Fields(value));
  }

  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }

 private:
  ByteView Take(std::size_t count);
  std::size_t GetLength(std::size_t limit);

  ByteView rest_;
  bool ok_ = true;
};

}  // namespace zd::wire
