/*
 * Takes values off the front of rest_, with each read ending in Take, which checks the length.
 * After a failure nothing is left, so later reads give zero or empty values and need no checks of
 * their own.
 */
#include "protocol/Reader.h"

#include <bit>
#include <cmath>

namespace zd::wire {

void Reader::Require(bool condition) {
  if (condition) return;
  ok_ = false;
  rest_ = {};
}

void Reader::Get(bool& value) {
  const auto byte = Next<std::uint8_t>();
  Require(byte <= 1);
  value = byte == 1;
}

void Reader::Get(std::uint8_t& value) {
  const ByteView taken = Take(1);
  value = taken.empty() ? 0 : taken[0];
}

void Reader::Get(std::uint32_t& value) {
  constexpr int kLastShift = 28;  // The fifth byte holds the top four bits.
  value = 0;
  // Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300. A fifth byte above 0x0F
  // clears ok_, so no shift passes 28.
  for (int shift = 0; ok_; shift += 7) {
    const std::uint32_t byte = Next<std::uint8_t>();
    Require(shift < kLastShift || byte <= 0x0F);
    value |= (byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
}

void Reader::Get(std::int32_t& value) {
  const auto folded = Next<std::uint32_t>();
  // Undoes the folding of signs into the lowest bit: 0, 1, 2, 3 become 0, -1, 1, -2.
  value = static_cast<std::int32_t>((folded >> 1) ^ -(folded & 1));
}

void Reader::Get(float& value) {
  std::uint32_t bits = 0;
  for (const std::uint32_t byte : Take(sizeof bits)) bits = bits >> 8 | byte << 24;
  value = std::bit_cast<float>(bits);
  // NaN fails this too, as it compares false.
  Require(std::abs(value) <= kLargestNumber);
}

void Reader::Get(std::string& text) {
  const ByteView taken = Take(GetLength(kMaxTextBytes));
  text.assign(taken.begin(), taken.end());
  Require(IsValidText(text));
}

void Reader::Get(Bytes& blob) {
  const auto taken = Next<ByteView>();
  blob.assign(taken.begin(), taken.end());
}

void Reader::Get(ByteView& blob) { blob = Take(GetLength(kMaxBlobBytes)); }

ByteView Reader::Take(std::size_t count) {
  Require(count <= rest_.size());
  if (!ok_) return {};
  const ByteView taken = rest_.first(count);
  rest_ = rest_.subspan(count);
  return taken;
}

std::size_t Reader::GetLength(std::size_t limit) {
  const auto length = Next<std::uint32_t>();
  Require(length <= limit);
  // Zero after a failure, so that no caller sizes a list by a refused length.
  return ok_ ? length : 0;
}

}  // namespace zd::wire
