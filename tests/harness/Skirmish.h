#pragma once

#include <set>

#include "harness/Home.h"
#include "harness/Match.h"
#include "player/PlayerSettingScriptNow.h"

/// Stage directions for tests of the fight.

namespace zd {

/// Gathers `count` players and stands them, landed and with the axe in hand, along the street. With `asSquad` they
/// are one squad; otherwise each plays alone.
std::vector<ScriptedPlayer*> StartSkirmish(Rig& rig, int count, bool asSquad = false);

/// A point on the street of the island's middle hamlet, which is level and clear.
Vec3 OnStreet(float along, float across = 0);

/// Hands a player items, by their tags, as if he had picked them up.
void Give(ScriptedPlayer& player, std::initializer_list<const char*> tags);
/// Turns until the crosshair rests on the point.
void TakeAim(Rig& rig, ScriptedPlayer& player, Vec3 point);

/// The names of the pickups that boxes and the eliminated have left on this client.
std::set<std::string> DroppedLoot(const Client& client);

}  // namespace zd
