#pragma once

#include "platform/scene/Handle.h"

namespace zd {

class Image;
class Label;
class Object;

/// Something that takes a few seconds and may be broken off, with the dial that counts them down.
class TimedAction {
 public:
  explicit TimedAction(float seconds) : seconds_(seconds), secondsLeft_(seconds) {}

  bool IsRunning() const { return running_; }
  /// One that is running goes on from where it is.
  void Start() { running_ = true; }
  void Stop();
  /// True in the frame that completes it.
  bool Advance(float deltaTime);

  Handle<Object> panel;
  Handle<Label> text;
  Handle<Image> ring;

 private:
  float seconds_, secondsLeft_;
  bool running_ = false;
};

}  // namespace zd
