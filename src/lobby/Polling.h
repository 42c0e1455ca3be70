#pragma once

#include "platform/scene/Timers.h"

namespace zd {

/// Arms the next poll of a chain in place of any that is armed, so that however often it is started there is one chain.
inline void PollAgain(Timers& timers, float delay, std::string_view name, std::function<void()> poll) {
  timers.Cancel(name);
  timers.After(delay, name, std::move(poll));
}

}  // namespace zd
