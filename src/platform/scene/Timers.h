#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zd {

class Scheduler;
struct Timer;

/// The named timers of one component. They run on game time, also while its object is inactive, and end with it.
/// Starting a name twice arms two timers.
class Timers {
 public:
  void After(float delay, std::string_view name, std::function<void()> action);
  void Every(float firstDelay, float period, std::string_view name, std::function<void()> action);
  /// Cancels every pending run of that name.
  void Cancel(std::string_view name);
  void CancelAll();
  bool IsPending(std::string_view name) const;

 private:
  friend class Object;

  Scheduler* scheduler_ = nullptr;
  std::vector<std::shared_ptr<Timer>> armed_;
};

}  // namespace zd
