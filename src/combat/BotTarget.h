#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

/// A bot as the fight sees it. The bot's own component derives from this, and takes the call `TakeDamageAI`.
class BotTarget : public NetworkComponent {
 public:
  /// Called on every client by a blast that reaches the bot.
  virtual void RpgOrGrendleDamage(float amount, float direction) = 0;

  float Health = 1;
};

}  // namespace zd
