/*
 * Accepts text of up to 256 bytes, checking length before encoding.
 */
#include "protocol/Bytes.h"

#include "protocol/Unicode.h"

namespace zd::wire {

bool IsValidText(std::string_view text) { return text.size() <= kMaxTextBytes && IsUtf8(text); }

}  // namespace zd::wire
