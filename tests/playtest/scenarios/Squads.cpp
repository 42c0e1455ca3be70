/*
 * Plays one squad match from the lobby to the results and checks the squads on the way. PlaySquads
 * waits until everybody has a squad, then RequireFullSquads compares what each player sees with
 * the tags that SquadOf reads. Shoot then runs twice with the same gun, at a mate and at an enemy;
 * the second run proves that the first could have done harm. Last, only the first player's squad
 * is set to seek the zone, and its members must finish close together.
 */
#include <map>

#include "common/Keys.h"
#include "content/island/IslandLayout.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Royale.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

using Entrant = Royale::Entrant;

const std::string& SquadOf(const Entrant& entrant) { return entrant.player->Avatar().squad.MyRealyTeam; }

void RequireFullSquads(Rig& rig, const Royale& match) {
  std::map<std::string, int> sizes;
  for (const Entrant& entrant : match.entrants) ++sizes[SquadOf(entrant)];
  // Rounds up to whole squads of four: 8 players give (8 + 3) / 4 = 2, and 5 players give 2 as
  // well.
  rig.Require(sizes.size() == (match.entrants.size() + 3) / 4, "no more squads than it takes");
  for (const Entrant& entrant : match.entrants) {
    for (const auto& [tag, size] : sizes) {
      rig.Require(size <= 4 && entrant.player->Avatar().CenterAllPlayer->SeeMyTeam(tag) == size,
                  "everyone sees the same squads, of at most four");
    }
    for (const Entrant& other : match.entrants) {
      // The inner loop also meets the entrant itself, so players have to see their own name too.
      rig.Require(entrant.player->Sees(other.player->Avatar().NameObject) == (SquadOf(other) == SquadOf(entrant)),
                  "the table names the player's squad and nobody else");
    }
  }
}

/// Stands both on the runway, and fires for two seconds. True if the target was hurt.
bool Shoot(Rig& rig, ScriptedPlayer& shooter, ScriptedPlayer& target, float lane) {
  // The target stands 25 units to the right of the shooter, in the same lane.
  const Vec3 from{1850, IslandLayout::kAirstripHeight + 0.5f, lane}, to = from + kRight * 25.0f;
  shooter.Place(from, to);
  target.Place(to, from);
  rig.Run(1.5);
  shooter.AimAt(to + kUp * 2.5f);
  rig.Await(
      "the aim", [&] { return shooter.IsOnTarget(); }, 5);
  shooter.Hold("Firejoystick2");
  // Full health is 1, so the smallest loss counts, and the run ends at the first hit instead of
  // using up the two seconds.
  const bool hurt = rig.RunUntil([&] { return target.Avatar().Health < 1; }, 2);
  shooter.LetGo("Firejoystick2");
  shooter.Rest();
  // Only the shooter steps aside. The target stays where it was, so each call needs a lane of its
  // own: the mate is left at 715, 20 units clear of the shots fired along 735.
  shooter.Place(from + kForward * 8.0f, to + kForward * 8.0f);
  return hurt;
}

void PlaySquads(const Playtest& test) {
  Rig rig(GameCatalog(), test.rigOptions);
  // Names of one length, none of which holds another.
  rig.Require(test.clients >= 5, "the scenario needs five clients, for two squads");
  Royale match(rig, test.clients, "Squad", test.rigOptions.seed);
  match.Enter();
  match.PlayUntil(
      "a squad for everyone", [](const Entrant& each) { return each.player->Avatar().squad.IRealyInTeam; }, 30);
  match.Play(6);
  RequireFullSquads(rig, match);
  test.Stage(rig, "squads formed");
  match.PlayUntilAboard();
  match.PlayUntilLanded();

  const Entrant& first = match.entrants[0];
  const auto isMate = [&](const Entrant& other) { return SquadOf(other) == SquadOf(first); };
  // Starts at the second entrant, as the first would match itself. Eight players in two squads of
  // at most four fill both, so the search for a mate and the one for an enemy each find somebody.
  const Entrant& mate = *std::find_if(match.entrants.begin() + 1, match.entrants.end(), isMate);
  const Entrant& enemy = *std::ranges::find_if_not(match.entrants, isMate);
  Inventory& inventory = first.player->Avatar().inventory;
  inventory.TakeWeapon("AKM", "gift");
  inventory.TakeWeapon("7.62mm", "gift");
  if (!inventory.DrawnGun()) inventory.ButtonMenuPressed(0);
  rig.Run(4);
  rig.Require(!Shoot(rig, *first.player, *mate.player, 715), "a mate cannot be shot");
  test.Stage(rig, "a mate is spared");
  rig.Require(Shoot(rig, *first.player, *enemy.player, 735), "the same shots hurt an enemy");

  for (Entrant& entrant : match.entrants) entrant.seeksZone = isMate(entrant);
  match.PlayUntilResults();
  match.Play(4);
  match.RequireFairResults();
  for (const Entrant& entrant : match.entrants) {
    if (!entrant.seeksZone) continue;
    // The first player's own entry passes this trivially; it is the mates' times that are tested.
    rig.Require(std::abs(entrant.result->time - first.result->time) < 10, "the squad wins together");
    rig.Require(entrant.player->client.prefs.Get(keys::PointsPlayer) >= 500, "a squad's win is worth more");
  }
  test.Stage(rig, "results");
}

const Scenario kSquads{"squads", "Two squads form, mates are spared, and one squad wins together", 8, PlaySquads};

}  // namespace

}  // namespace zd
