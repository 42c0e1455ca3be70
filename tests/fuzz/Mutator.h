#pragma once

#include <cstdlib>

#include "platform/math/Random.h"
#include "protocol/Bytes.h"

namespace zd {

/// Damages sound inputs in small ways, the same for the same seed.
class Mutator {
 public:
  static int Runs() { return Setting("ZANDRIFT_FUZZ_RUNS", 20'000); }

  /// One in four comes back unharmed, so that the target gets into its deeper states.
  Bytes Mutate(Bytes bytes) {
    constexpr std::uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    for (int edits = random.Int(0, 3); edits > 0 && !bytes.empty(); --edits) {
      const auto at = bytes.begin() + random.Int(0, static_cast<int>(bytes.size()) - 1);
      switch (random.Int(0, 4)) {
        case 0: *at ^= 1 << random.Int(0, 7); break;
        case 1: *at = random.Pick(kEdges); break;
        case 2: bytes.insert(at, random.Int(1, 6), static_cast<std::uint8_t>(random.Next())); break;
        case 3: bytes.erase(at); break;
        default: bytes.erase(at, bytes.end());
      }
    }
    return bytes;
  }

  Random random{static_cast<std::uint64_t>(Setting("ZANDRIFT_FUZZ_SEED", 1))};

 private:
  static int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
  }
};

}  // namespace zd
