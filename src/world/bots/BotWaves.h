#pragma once

#include "player/AvatarPart.h"

namespace zd {

/// Brings bots into the match in waves. Every owner runs the schedule; the one who is master at the time acts on it.
class BotWaves : public AvatarPart {
 public:
  /// The name of the bot's template.
  static constexpr char PlayerNotReal[] = "Bot";

  using AvatarPart::AvatarPart;

  /// How many bots a wave brings, with `roll` drawn from 0 to 9.
  static int WaveSize(int players, int bots, int roll);

  /// Starts the schedule.
  void OnLanded();

 private:
  void StartCreateBots();
};

}  // namespace zd
