#pragma once

#include "platform/scene/FrameRateMeter.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;

/// Shows the frame rate on the label of its object.
class KnFPS final : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  FrameRateMeter meter_;
};

/// How many players are online: shown after eleven taps on a hidden button.
class aaaaaaa final : public Component {
 public:
  /// Once the lobby has settled, returns what loading it left free.
  void Start() override;
  void ShowState();
  /// Writes the counts to the log, if `Show` is set.
  void gg() const;

  Handle<Object> obkk;  ///< The panel.
  Handle<Label> kk, BestText;
  bool Show = false;

 private:
  void ggh();
  std::string Counts() const;

  int counttoshow = 0;
};

}  // namespace zd
