#include "content/scenes/GameCatalog.h"
#include "harness/Royale.h"
#include "match/zone/ManaBlue.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

struct Moment {
  const char* name;
  void (*reach)(Royale&);
};

constexpr Moment kMoments[] = {
    {"during the count",
     [](Royale& match) {
       match.PlayUntil(
           "the count", [](const Royale::Entrant& each) { return each.player->Sees("MATCH STARTS IN"); }, 20);
     }},
    {"in the aeroplane", [](Royale& match) { match.PlayUntilAboard(); }},
    {"after the zone has started",
     [](Royale& match) {
       // The next master is then still in the air, and lands as a master who has sent no zone.
       match.entrants[0].jumpsAt = 2400;
       match.entrants[1].jumpsAt = 0;
       match.PlayUntilZoneStarts();
     }},
};

void PlayMasterLeaves(const Playtest& test) {
  for (const Moment& moment : kMoments) {
    Rig rig(GameCatalog(), test.rigOptions);
    rig.Require(test.clients >= 2, "the scenario needs two clients");
    Royale match(rig, test.clients, "Solo", test.rigOptions.seed);
    match.entrants.back().seeksZone = true;
    match.Enter();
    moment.reach(match);
    test.Stage(rig, fmt::format("the master goes {}", moment.name));
    match.Drop(0);

    match.PlayUntilZoneStarts();
    const Object& zone = ZoneOf(*match.entrants[0].player).Self();
    const Vec3 center = zone.Position();
    const float firstRadius = zone.Scale().x;
    // Into the calm after the second stage, when every check of the new master has come and gone.
    match.Play(230);
    match.RequireOneZone();
    const float ring = ZoneOf(*match.entrants[0].player).WhiteWhiteCircle->Scale().x;
    rig.Require(zone.Position() == center && std::abs(zone.Scale().x - firstRadius / 1.44f) < 1 &&
                    std::abs(ring - zone.Scale().x / 2) < 1,
                "the zone keeps to its place and its first timeline");

    match.PlayUntilResults();
    match.RequireFairResults();
    test.Stage(rig, "the match is won");
  }
}

const Scenario kMasterLeaves{"master-leaves", "Three matches that lose their master, each at another moment", 3,
                             PlayMasterLeaves};

}  // namespace

}  // namespace zd
