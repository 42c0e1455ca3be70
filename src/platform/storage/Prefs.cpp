/*
 * Adds to a stored integer, summing in long long so that INT_MAX plus 1 stays INT_MAX.
 */
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <climits>

namespace zd {

void Prefs::Add(const Key<int>& key, int amount, int fallback) {
  const long long sum = static_cast<long long>(Get(key, fallback)) + amount;
  Set(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace zd
