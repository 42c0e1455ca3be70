#pragma once

namespace zd {

/// How much a client's picture may cost.
struct Quality {
  static constexpr int kLow = 1;
  static constexpr int kMedium = 2;
  static constexpr int kHigh = 3;

  int level = kMedium;
};

}  // namespace zd
