/*
 * Tries one random spot on each timer tick, and counts only the tries that placed a bystander.
 */
#include "world/bystanders/SwPlayer.h"

#include "match/StateControlScript.h"
#include "platform/scene/Client.h"

namespace zd {

void SwPlayer::Start() {
  timers.Every(0, GetClient().random.Float(1, 3), "Gag", [this] { Gag(); });
}

void SwPlayer::Gag() {
  const auto* state = GetScene().FindFirst<StateControlScript>();
  if (!Self().IsActive() || !state || !state->IsStartCreateFaPlayer) return;
  // With 10, counts 0 to 10 still place one, which makes eleven.
  if (CountplayerNow > maxplayerCount || !WherePickplayer) return Self().Destroy();
  if (TryToPlace(playerObject, WherePickplayer.Get())) ++CountplayerNow;
}

}  // namespace zd
