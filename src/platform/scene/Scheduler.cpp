#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace zd {
namespace {

/// Frame times are floats: fifty frames of 0.02 fall a hair short of one second.
constexpr double kSlack = 1e-5;

}  // namespace

void Scheduler::Arm(std::shared_ptr<Timer> timer, float delay) {
  timers_.push_back({clock_.time + delay, armedSoFar_++, std::move(timer)});
  std::push_heap(timers_.begin(), timers_.end());
}

void Scheduler::Start(Component& owner, Routine routine) {
  const int generation = owner.routineGeneration_;
  if (!routine.Step(clock_)) routines_.push_back({owner, generation, std::move(routine)});
}

void Scheduler::Run() {
  RunTimers();
  RunRoutines();
}

void Scheduler::RunTimers() {
  // What an action arms waits for the next frame, even with no delay.
  due_.clear();
  while (!timers_.empty() && timers_.front().time <= clock_.time + kSlack) {
    std::pop_heap(timers_.begin(), timers_.end());
    due_.push_back(std::move(timers_.back()));
    timers_.pop_back();
  }
  for (Due& entry : due_) {
    Timer& timer = *entry.timer;
    if (timer.over) continue;
    timer.over = timer.period <= 0;
    if (!timer.over) {
      timers_.push_back({std::max(entry.time + timer.period, clock_.time), entry.order, std::move(entry.timer)});
      std::push_heap(timers_.begin(), timers_.end());
    }
    timer.action();
  }
}

void Scheduler::RunRoutines() {
  for (auto it = routines_.begin(); it != routines_.end();) {
    const bool stopped = !it->owner || it->owner->routineGeneration_ != it->generation;
    it = stopped || it->routine.Step(clock_) ? routines_.erase(it) : std::next(it);
  }
}

}  // namespace zd
