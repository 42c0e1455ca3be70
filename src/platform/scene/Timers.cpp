/*
 * Arms named timers and cancels them by a shared flag: the scheduler holds the same Timer and
 * skips it once over is set.
 */
#include "platform/scene/Timers.h"

#include <algorithm>

#include "platform/scene/Scheduler.h"

namespace zd {

void Timers::After(float delay, std::string_view name, std::function<void()> action) {
  Every(delay, 0, name, std::move(action));
}

void Timers::Every(float firstDelay, float period, std::string_view name, std::function<void()> action) {
  // Ended and cancelled timers are swept out only here, so they stay in armed_ until the next one
  // is armed.
  std::erase_if(armed_, [](const auto& timer) { return timer->over; });
  armed_.push_back(std::make_shared<Timer>(Timer{std::string(name), period, std::move(action)}));
  scheduler_->Arm(armed_.back(), firstDelay);
}

void Timers::Cancel(std::string_view name) {
  for (const auto& timer : armed_) timer->over |= timer->name == name;
}

void Timers::CancelAll() {
  for (const auto& timer : armed_) timer->over = true;
}

bool Timers::IsPending(std::string_view name) const {
  return std::ranges::any_of(armed_, [&](const auto& timer) { return !timer->over && timer->name == name; });
}

}  // namespace zd
