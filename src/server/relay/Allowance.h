#pragma once

#include <algorithm>

namespace zd::relay {

/// A budget that refills at a steady rate, up to a few seconds' worth.
class Allowance {
 public:
  explicit Allowance(double perSecond) : perSecond_(perSecond), left_(perSecond * kBurstSeconds) {}

  /// False once more has been spent than was there.
  bool Spend(double amount, double now) {
    left_ = std::min(left_ + (now - spentAt_) * perSecond_, perSecond_ * kBurstSeconds) - amount;
    spentAt_ = now;
    return left_ >= 0;
  }

 private:
  // After a stall that the connection survives, everything sent meanwhile arrives at once.
  static constexpr double kBurstSeconds = 4;

  double perSecond_;
  double left_;
  double spentAt_ = 0;
};

}  // namespace zd::relay
