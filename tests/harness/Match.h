#pragma once

#include "harness/Rig.h"
#include "harness/ScriptedPlayer.h"

namespace zd {

/// Starts `count` more clients in the island's scene, named "Player1" onward, and runs until all stand in one room's
/// waiting area and see each other. `prepare` may set each client's persisted values first.
std::vector<ScriptedPlayer*> GatherOnIsland(Rig& rig, int count, const std::function<void(Client&)>& prepare = {});

/// How far the furthest copy of any of these players, on any of their clients, stands from the player himself.
float CopiesStrayBy(const std::vector<ScriptedPlayer*>& players);

}  // namespace zd
