#pragma once

#include "platform/storage/Prefs.h"
#include "player/AvatarPart.h"

namespace zd {

/// The wait for players and the count down to the aeroplane. The master starts each avatar's count, every owner
/// counts for himself, and the end of the master's count calls everyone aboard.
class StartCount : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  // The count of either mode.
  static int Seconds(const Prefs& prefs);
  static int PlayersNeeded(const Prefs& prefs);
  static std::string Banner(int secondsLeft);

  /// On every copy.
  void SetUp();
  /// The order to board has come, however far the count is.
  void CallAboard();

  bool RealyStartCount = false;  ///< The master has let this avatar's count run.

 private:
  /// The waiting area's lamps come on one by one as the count runs.
  void LightTheRunway();
  void CheckStartCount();
  void CounteringTime();
  /// Closes the room and sends the order to board, twice.
  void StartGameAfter(float firstSeconds, float secondSeconds);

  int NumberPlayertoStartGame = 0;  ///< Stays 0 on other players' copies, whose counts thus start at once.
  int time = 0;                     ///< Seconds left.
};

}  // namespace zd
