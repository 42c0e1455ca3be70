/*
 * Appends the byte form of each value to the caller's buffer. Signed numbers and lengths pass
 * through the unsigned Put. A refused value is still written and only clears ok_, so check Ok()
 * before using the buffer.
 */
#include "protocol/Writer.h"

#include <bit>
#include <cmath>

namespace zd::wire {

void Writer::Put(std::uint32_t value) {
  // The high bit says that more bytes follow: 300 becomes AC 02.
  for (; value >= 0x80; value >>= 7) out_.push_back(static_cast<std::uint8_t>(value | 0x80));
  out_.push_back(static_cast<std::uint8_t>(value));
}

// The sign goes into the lowest bit, so that small negative numbers stay short.
void Writer::Put(std::int32_t value) { Put(static_cast<std::uint32_t>((value << 1) ^ (value >> 31))); }

void Writer::Put(float value) {
  ok_ &= std::abs(value) <= kLargestNumber;  // Not a NaN either.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void Writer::Put(const std::string& text) {
  ok_ &= IsValidText(text);
  PutLength(text.size(), kMaxTextBytes);
  out_.insert(out_.end(), text.begin(), text.end());
}

void Writer::Put(const Bytes& blob) {
  PutLength(blob.size(), kMaxBlobBytes);
  out_.insert(out_.end(), blob.begin(), blob.end());
}

void Writer::PutLength(std::size_t length, std::size_t limit) {
  ok_ &= length <= limit;
  Put(static_cast<std::uint32_t>(length));
}

}  // namespace zd::wire
