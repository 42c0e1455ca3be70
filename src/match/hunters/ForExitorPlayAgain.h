#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

/// The way out of a Vorezod Ured room: home, or into another room. The match's manager asks for the same scene in the
/// same frame, so it is loaded once.
class ForExitorPlayAgain final : public NetworkComponent {
 public:
  /// Makes the next leaving of the room lead into another one, and shows that something is happening.
  void PlayAgain();

  void Awake() override { Net().Listen(*this); }
  void OnLeftRoom() override;

  Handle<Object> LoadingPlatAgainOb;

 private:
  bool IsPlayAgainHuntersMode = false;
};

}  // namespace zd
