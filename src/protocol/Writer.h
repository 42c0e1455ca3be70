#pragma once

#include <array>
#include <string>
#include <tuple>
#include <variant>

#include "protocol/Bytes.h"

namespace zd::wire {

/// Appends values to a buffer. A value that Reader would refuse clears Ok() for good.
///
/// Integers take seven bits a byte, floats four bytes (little-endian); texts, blobs and lists follow their length, a
/// variant follows its index, and a struct is whatever its static `Fields` ties together.
class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}

  bool Ok() const { return ok_; }

  void Put(bool value) { out_.push_back(value); }
  void Put(std::uint8_t value) { out_.push_back(value); }
  void Put(std::uint32_t value);
  void Put(std::int32_t value);
  void Put(float value);
  void Put(const std::string& text);
  void Put(const Bytes& blob);

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Put(Enum value) { Put(static_cast<std::uint8_t>(value)); }

  template <class T, std::size_t N>
  void Put(const std::array<T, N>& values) {
    for (const T& value : values) Put(value);
  }

  template <class T>
  void Put(const std::vector<T>& list) {
    PutLength(list.size(), kMaxListLength);
    for (const T& value : list) Put(value);
  }

  template <class... Ts>
  void Put(const std::variant<Ts...>& choice) {
    Put(static_cast<std::uint8_t>(choice.index()));
    std::visit([this](const auto& value) { Put(value); }, choice);
  }

  template <class T>
  requires requires(const T& value) { T::Fields(value); }
  void Put(const T& value) {
    std::apply([&](const auto&... fields) { (Put(fields), ...); }, T::Fields(value));
  }

 private:
  void PutLength(std::size_t length, std::size_t limit);

  Bytes& out_;
  bool ok_ = true;
};

}  // namespace zd::wire
