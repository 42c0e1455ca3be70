/*
 * Counts a started action down frame by frame and shows the rest on its dial; completion goes
 * through `Stop`, so the clock is full again when `Advance` returns true.
 */
#include "combat/TimedAction.h"

#include <fmt/format.h>

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {

void TimedAction::Stop() {
  running_ = false;
  secondsLeft_ = seconds_;
  panel->SetActive(false);
}

bool TimedAction::Advance(float deltaTime) {
  if (!running_) return false;
  secondsLeft_ -= deltaTime;
  if (secondsLeft_ <= 0) return Stop(), true;
  panel->SetActive(true);
  text->text = fmt::format("{:.1f}", secondsLeft_);
  // With 2 of 8 seconds left, the text reads "2.0" and a quarter of the ring is filled.
  ring->fillAmount = secondsLeft_ / seconds_;
  return false;
}

}  // namespace zd
