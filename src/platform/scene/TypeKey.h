#pragma once

namespace zd {

/// Stands for a type in tables; comparing two costs one instruction.
using TypeKey = const void*;

template <class T>
inline constexpr char kTypeMarker = 0;

template <class T>
inline constexpr TypeKey kTypeKey = &kTypeMarker<T>;

}  // namespace zd
