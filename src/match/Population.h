#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// The players that this client makes up, to fill the alive count and the kill feed. Their number rises before the
/// match and falls once the zone has started; nobody wins while one is left.
class Population : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void SetUp();
  /// Ends the rise, and waits for the zone.
  void Board();
  /// Avatars, bots and simulated players, by the registry's last count.
  int Alive() const;

  int FaIntPlay = 0;  ///< The simulated players.
  int AIPlaInt = 0;   ///< How many fewer than usual board; set by the template.

 private:
  void Every4SecTwo();
  void CheckValueNagesFromSCS();
  void Every30Sec();
};

}  // namespace zd
