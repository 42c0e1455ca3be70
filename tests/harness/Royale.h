#pragma once

#include <functional>

#include "harness/Rig.h"
#include "harness/ScriptedPlayer.h"

namespace zd {

class ManaBlue;

/// Scripted players who play a battle royale from the lobby to their results. All jump and stay where they land,
/// except the seekers, who walk to the middle of the zone.
class Royale {
 public:
  /// What a player saw at the end, and when.
  struct Result {
    double time;
    bool won;
    int rank, score;
    int simulated;             ///< The players that his client was still making up.
    int fewestBots, mostBots;  ///< Around that moment.
  };
  struct Entrant {
    ScriptedPlayer* player;
    bool seeksZone = false;
    float jumpsAt = 0;  ///< The aeroplane's x; 0 to be thrown out.
    std::optional<Result> result;
    Vec3 lastPosition{0};
    int detourBeats = 0;
    int bots = 0;  ///< On his client, at the last beat.
    double lastRivalAt = 0;
  };

  /// Brings `count` players to the lobby with "Solo" or "Squad" chosen. The server sends no bots.
  Royale(Rig& rig, int count, const std::string& mode, std::uint64_t seed);

  /// Has the bots come after all. Seekers beat off those that come near; the others stand and take it.
  void CallBots();
  /// Everyone presses START; runs until all are in one room. The first entrant is its master.
  void Enter();
  /// Plays on until the condition holds for every entrant, and fails the run when the time is up.
  void PlayUntil(std::string_view what, const std::function<bool(const Entrant&)>& condition, double timeoutSeconds);
  void PlayUntilAboard();
  void PlayUntilLanded();
  void PlayUntilZoneStarts();
  void PlayUntilResults();
  void Play(double seconds);

  /// Ends an entrant's client without warning.
  void Drop(std::size_t index);

  /// Fails unless all clients have the zone in one place and at about one size.
  void RequireOneZone() const;
  /// Fails unless exactly the seekers have won, and everyone else was ranked by those who outlasted him.
  void RequireFairResults() const;

  std::vector<Entrant> entrants;

 private:
  void Act(Entrant& entrant);
  void SeekZone(Entrant& entrant);
  void BeatOffBots(Entrant& entrant);
  void RequirePromptWin(Entrant& entrant);

  Rig& rig_;
  Random random_;
};

ManaBlue& ZoneOf(const ScriptedPlayer& player);

}  // namespace zd
