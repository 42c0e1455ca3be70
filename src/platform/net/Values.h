#pragma once

// The types that calls and state streams carry: bool, int, float, std::string, Vec3 and Quat.

#include "platform/math/Math.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

namespace zd::wire {

/// The letter for a type in a call's signature; 0 for a type that calls cannot carry.
template <class T>
inline constexpr char kTypeLetter = 0;
template <>
inline constexpr char kTypeLetter<bool> = 'b';
template <>
inline constexpr char kTypeLetter<int> = 'i';
template <>
inline constexpr char kTypeLetter<float> = 'f';
template <>
inline constexpr char kTypeLetter<std::string> = 's';
template <>
inline constexpr char kTypeLetter<Vec3> = 'v';
template <>
inline constexpr char kTypeLetter<Quat> = 'q';

template <class T>
void PutValue(Writer& writer, const T& value) {
  if constexpr (requires { T::length(); }) {
    for (int i = 0; i < T::length(); ++i) writer.Put(value[i]);
  } else {
    writer.Put(value);
  }
}

template <class T>
T GetValue(Reader& reader) {
  T value{};
  if constexpr (requires { T::length(); }) {
    for (int i = 0; i < T::length(); ++i) reader.Get(value[i]);
  } else {
    reader.Get(value);
  }
  return value;
}

}  // namespace zd::wire
