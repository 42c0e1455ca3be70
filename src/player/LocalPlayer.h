#pragma once

#include "platform/scene/Handle.h"

namespace zd {

class PlayerSettingScriptNow;

/// What a client knows of its own player in a match: `client.Get<LocalPlayer>()`.
struct LocalPlayer {
  /// Empty before the avatar is spawned, and again once the room is left.
  Handle<PlayerSettingScriptNow> LocalPlayerInstance;
  /// The side that the in-match manager chose: 1 red, 2 blue, 0 none yet.
  int teamwhere = 0;
};

}  // namespace zd
