#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace zd {

class Component;

struct Timer {
  std::string name;
  float period = 0;  ///< 0 for a timer that runs once.
  std::function<void()> action;
  bool over = false;
};

/// Runs the timers and routines of one scene. Game code reaches it through its component.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  void Arm(std::shared_ptr<Timer> timer, float delay);
  void Start(Component& owner, Routine routine);
  void Run();

 private:
  struct Due {
    double time;
    std::uint64_t order;
    std::shared_ptr<Timer> timer;
    bool operator<(const Due& other) const { return time != other.time ? time > other.time : order > other.order; }
  };
  struct Running {
    Handle<Component> owner;
    int generation;
    Routine routine;
  };

  void RunTimers();
  void RunRoutines();

  const Clock& clock_;
  std::vector<Due> timers_;  ///< A heap, the soonest on top.
  std::vector<Due> due_;     ///< Kept between frames only for its capacity.
  std::uint64_t armedSoFar_ = 0;
  std::list<Running> routines_;
};

}  // namespace zd
