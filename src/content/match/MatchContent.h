#pragma once

#include "content/island/Island.h"
#include "platform/math/Color.h"
#include "platform/scene/Catalog.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {

/// The order of the canvas of a results panel.
inline constexpr int kResultsOrder = 15;

class ManagGame;
class PlayerSettingScriptNow;

/// Puts the rules of a battle royale in charge of an island, and adds all that they work with.
void AddBattleRoyale(Scene& scene, const IslandObjects& island);
/// Gives the main camera what it needs to watch other players.
void AddSpectating(Object& camera);
/// Gives the manager of either mode its own results panel.
void AddManagersResults(ManagGame& manager);
/// The sections of the owner's interface that belong to a battle royale.
void AddBattleRoyaleHud(PlayerSettingScriptNow& avatar, Object& root);

// Their parts, each in a file of its own.
/// Returns the smaller aeroplane that circles the waiting area.
Object& AddAeroplane(Scene& scene);
void AddZone(Scene& scene);
void AddSquadDisplay(PlayerSettingScriptNow& avatar);
void AddResultsPanel(PlayerSettingScriptNow& avatar, Object& layer);

/// A framed `Chart`. Returns the frame.
Object& AddChart(Object& parent, std::string name, const Placement& where);
/// A line over the island that only the minimap sees, in its object's own space.
void AddMiniMapLine(Object& object, std::vector<Vec3> points, Color color);
/// Someone else who jumps from the aeroplane.
Template Parachutist();

}  // namespace zd
