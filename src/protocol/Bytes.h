#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zd {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

namespace wire {

// What one value on the wire may hold. The writer and the reader both refuse anything larger.
inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxBlobBytes = 1024;
inline constexpr std::size_t kMaxListLength = 128;
/// Far beyond anything in a game, and small enough that sums and products stay finite and that it rounds to an int.
inline constexpr float kLargestNumber = 1e9f;

/// Whether `text` is short enough and well-formed UTF-8.
bool IsValidText(std::string_view text);

}  // namespace wire
}  // namespace zd
