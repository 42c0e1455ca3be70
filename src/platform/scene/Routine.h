#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/scene/Clock.h"

namespace zd {

/// A function that can wait across frames with `co_await`: for `Seconds`, `Until` or another routine.
/// Take its parameters by value, and never make a lambda with captures a routine: they would not outlive the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    const Clock* clock = nullptr;
    std::function<bool()> mayResume;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Runs on to the next wait if the last one is over. True once the routine has ended.
  bool Step(const Clock& clock) const {
    const Coroutine coroutine = coroutine_;
    if (coroutine.done()) return true;
    promise_type& promise = coroutine.promise();
    promise.clock = &clock;
    if (promise.mayResume && !promise.mayResume()) return false;
    promise.mayResume = nullptr;
    coroutine.resume();
    return coroutine.done();
  }

  bool await_ready() const { return false; }
  bool await_suspend(Coroutine waiting) const {
    const Clock& clock = *waiting.promise().clock;
    if (Step(clock)) return false;
    waiting.promise().mayResume = [this, &clock] { return Step(clock); };
    return true;
  }
  void await_resume() const {}

 private:
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// Waits until the condition holds; it is tested at once and then each frame.
class Until : public std::suspend_always {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Coroutine waiting) { waiting.promise().mayResume = std::move(condition_); }

 private:
  std::function<bool()> condition_;
};

/// Waits for this much game time, and at least until the next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Coroutine waiting) const {
    const Clock* clock = waiting.promise().clock;
    waiting.promise().mayResume = [clock, due = clock->time + seconds_, frame = clock->frameCount] {
      return clock->frameCount > frame && clock->time >= due;
    };
  }

 private:
  float seconds_;
};

}  // namespace zd
