#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace zd {
namespace {

/// Frame times are floats: fifty frames of 0.02 fall a hair short of one second.
constexpr double kSlack = 1e-5;

}  // namespace

void Scheduler::Arm(std::shared_ptr<Timer> timer, float delay) {
  timers_.push({clock_.time + delay, armedSoFar_++, std::move(timer)});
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
  std::vector<Due> due;
  for (; !timers_.empty() && timers_.top().time <= clock_.time + kSlack; timers_.pop()) due.push_back(timers_.top());
  for (const Due& entry : due) {
    Timer& timer = *entry.timer;
    if (timer.over) continue;
    timer.over = timer.period <= 0;
    if (!timer.over) timers_.push({std::max(entry.time + timer.period, clock_.time), entry.order, entry.timer});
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
