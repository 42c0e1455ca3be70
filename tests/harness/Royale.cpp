/*
 * Plays whole matches in beats of half a second: Act decides for each entrant, then the rig runs
 * on until the next beat. The stages are meant to be called in the order of a match, from Enter to
 * PlayUntilResults, and each ends when all entrants have reached it. Act stores an entrant's
 * Result when his end screen appears, and from then on leaves him alone. RequireFairResults
 * compares these results with each other, so it needs one from everybody.
 */
#include "harness/Royale.h"

#include "combat/BotTarget.h"
#include "combat/HealthScale.h"
#include "common/Keys.h"
#include "common/Tags.h"
#include "harness/Home.h"
#include "match/aeroplane/MoveAirPlaneScr.h"
#include "match/zone/ManaBlue.h"
#include "platform/ui/Label.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// Players think this often, in seconds.
constexpr double kBeat = 0.5;
/// Two deaths closer than this may be counted in either order.
constexpr double kNewsSeconds = 4;
/// A little beyond the distance from which a bot opens fire.
constexpr float kBotReach = 140;
/// From a bot's fatal wound, through its removal and the next count of the living, to the win; with time to spare.
constexpr double kLongestWaitForAWin = 20;

// One that is knocked down still counts as living. The pointers are good until the rig runs on,
// when a bot may be removed.
std::vector<BotTarget*> LivingBots(const Client& client) {
  std::vector<BotTarget*> living;
  for (const Object* object : client.scene.Tagged(tags::kBot)) {
    auto& bot = object->Get<BotTarget>();
    if (VitalityOf(bot.Health) != Vitality::Eliminated) living.push_back(&bot);
  }
  return living;
}

}  // namespace

// The client must be in a scene that has a zone; the result is not checked for null.
ManaBlue& ZoneOf(const ScriptedPlayer& player) { return *player.client.scene.FindFirst<ManaBlue>(); }

Royale::Royale(Rig& rig, int count, const std::string& mode, std::uint64_t seed) : rig_(rig), random_(seed) {
  rig.Web().Config().botDelaySeconds = 3600;
  for (int i = 0; i < count; ++i) {
    ScriptedPlayer& player = EnterLobby(rig, fmt::format("Player{}", i + 1));
    player.client.prefs.Set(keys::ModeGame, mode);
    // Gives 0, 5, 10 and so on up to 30; the eighth player starts again at 0.
    player.client.prefs.Set(keys::PlayerCharacter, i * 5 % 35);
    // Every fourth player gets 0 and so leaves the jump to the aeroplane; the others draw a place
    // of their own.
    entrants.push_back({.player = &player, .jumpsAt = i % 4 == 3 ? 0 : random_.Float(1200, 2200)});
  }
}

void Royale::CallBots() {
  for (Entrant& entrant : entrants) entrant.player->client.prefs.Set(keys::TimeCreateBotFloat, 20);
}

void Royale::Enter() {
  for (Entrant& entrant : entrants) {
    // An old result would keep Act from playing the entrant in a new match.
    entrant.result.reset();
    PressStart(rig_, *entrant.player);
    // The others can find the room only once it exists.
    rig_.Await(
        "the first avatar", [&] { return entrants[0].player->HasAvatar(); }, 30);
  }
  const auto seesAll = [&](const Entrant& entrant) {
    const ScriptedPlayer& player = *entrant.player;
    return player.HasAvatar() && player.Avatar().CenterAllPlayer->PlayersMatch.size() == entrants.size();
  };
  PlayUntil("everyone in one room", seesAll, 30);
}

void Royale::Play(double seconds) {
  // Plays whole beats, so 0.7 s becomes two of them, or 1 s.
  for (; seconds > 0; seconds -= kBeat) {
    for (Entrant& entrant : entrants) Act(entrant);
    rig_.Run(kBeat);
  }
}

void Royale::PlayUntil(std::string_view what, const std::function<bool(const Entrant&)>& condition,
                       double timeoutSeconds) {
  // The condition is tested between beats, so what holds for less than half a second can be
  // missed.
  for (const double deadline = rig_.Now() + timeoutSeconds; !std::ranges::all_of(entrants, condition); Play(kBeat)) {
    rig_.Require(rig_.Now() < deadline, fmt::format("not within {} s: {}", timeoutSeconds, what));
  }
}

void Royale::PlayUntilAboard() {
  PlayUntil(
      "everyone aboard", [](const Entrant& each) { return each.player->Avatar().drop.IminPlane; }, 90);
}

void Royale::PlayUntilLanded() {
  PlayUntil(
      "everyone landed", [](const Entrant& each) { return each.player->Avatar().drop.StopSendYourClother; }, 90);
}

void Royale::PlayUntilZoneStarts() {
  PlayUntil(
      "the zone", [](const Entrant& each) { return ZoneOf(*each.player).YesActiveMap; }, 150);
}

void Royale::PlayUntilResults() {
  PlayUntil(
      "everyone's result", [](const Entrant& each) { return each.result.has_value(); }, 1000);
}

void Royale::Drop(std::size_t index) {
  rig_.Drop(entrants[index].player->client);
  // Later entrants move down by one, and references to them no longer hold. After Drop(0) the
  // former second entrant is entrants[0], whose zone RequireOneZone compares with the others.
  entrants.erase(entrants.begin() + index);
}

void Royale::Act(Entrant& entrant) {
  ScriptedPlayer& player = *entrant.player;
  if (!player.HasAvatar() || entrant.result) return;
  const PlayerSettingScriptNow& avatar = player.Avatar();
  // Counted at every beat so that a result has the numbers from both sides of its moment: 3 bots
  // at the last beat and 2 now give fewestBots 2 and mostBots 3. Unlike LivingBots, this includes
  // the dead who are not yet removed.
  const int bots = player.client.scene.Tagged(tags::kBot).size(), botsBefore = std::exchange(entrant.bots, bots);
  if (avatar.results.BeforeEndOb->IsActive()) {
    player.Rest();
    // The rank's label has one character before its number, which is skipped. A label without a
    // number makes stoi throw, which ends the run.
    entrant.result = {rig_.Now(),
                      player.Sees("ZANDRIFT !"),
                      std::stoi(avatar.results.myRank->text.substr(1)),
                      std::stoi(avatar.results.myScore->text),
                      avatar.population.FaIntPlay,
                      std::min(bots, botsBefore),
                      std::max(bots, botsBefore)};
  } else if (avatar.drop.IminPlane) {
    const float x = player.client.scene.FindFirst<MoveAirPlaneScr>()->Self().Position().x;
    // The aeroplane's x falls during the flight. The tap is repeated at each beat until he is out,
    // and fails the run if the button cannot be pressed.
    if (x < entrant.jumpsAt) player.Tap("JumpButton");
  } else if (entrant.seeksZone && avatar.drop.StopSendYourClother && ZoneOf(player).YesActiveMap) {
    SeekZone(entrant);
    BeatOffBots(entrant);
    RequirePromptWin(entrant);
  }
}

// Stage direction: he needs no gun and no aim, and is healed while the fight lasts.
void Royale::BeatOffBots(Entrant& entrant) {
  PlayerSettingScriptNow& avatar = entrant.player->Avatar();
  for (const BotTarget* bot : LivingBots(entrant.player->client)) {
    const bool near = glm::distance(bot->Self().Position(), avatar.Self().Position()) <= kBotReach;
    // A bot that is knocked down is struck at any distance: it still counts as living, and would
    // hold up the win after he has walked on.
    if (near || VitalityOf(bot->Health) == Vitality::KnockedDown) avatar.hits.Strike(bot->Self());
    if (near) avatar.Health = 1;
  }
}

void Royale::RequirePromptWin(Entrant& entrant) {
  const auto isRival = [](const Entrant& other) { return !other.seeksZone && !other.result; };
  // The clock starts again at each beat with a simulated player, a living bot or an entrant who is
  // no seeker and has no result yet. If the last of them was there at 300 s, the win must have
  // come before 320 s. Other seekers are no rivals here.
  if (entrant.player->Avatar().population.FaIntPlay > 0 || !LivingBots(entrant.player->client).empty() ||
      std::ranges::any_of(entrants, isRival)) {
    entrant.lastRivalAt = rig_.Now();
  }
  rig_.Require(rig_.Now() < entrant.lastRivalAt + kLongestWaitForAWin, "the win follows the death of the last rival");
}

void Royale::SeekZone(Entrant& entrant) {
  ScriptedPlayer& player = *entrant.player;
  const Vec3 position = player.Position();
  // The ground covered since the last beat, with height left out.
  const float progress = glm::distance(Flat(std::exchange(entrant.lastPosition, position)), Flat(position));
  const Vec3 center = ZoneOf(player).Self().Position();
  // WalkTo stops at 3 from the centre, inside this circle of 4, so whoever arrives ends up here
  // and stands still until the zone moves off.
  if (glm::distance(Flat(position), Flat(center)) < 4) {
    player.Rest();
    player.AimAt(position + kForward * 1000.0f);
  } else if (player.IsWalking() && progress < 2.5f) {
    entrant.detourBeats = random_.Int(2, 12);
    player.WalkTo(position + Euler(0, random_.Float(0, 360), 0) * kForward * 100.0f);
  } else if (--entrant.detourBeats <= 0) {
    // Given anew at each beat, since the centre may have moved.
    player.WalkTo(center, 3);
  }
}

void Royale::RequireOneZone() const {
  const Object& first = ZoneOf(*entrants[0].player).Self();
  for (const Entrant& entrant : entrants) {
    const Object& zone = ZoneOf(*entrant.player).Self();
    // The place must match exactly, while the size has some play: 500 against 520 passes, 500
    // against 530 does not.
    rig_.Require(zone.Position() == first.Position() && std::abs(zone.Scale().x - first.Scale().x) < 30,
                 "the zone differs between clients");
  }
}

void Royale::RequireFairResults() const {
  for (const Entrant& entrant : entrants) {
    const Result& result = *entrant.result;
    const auto lastedTo = [&](double time) {
      return std::ranges::count_if(entrants, [&](const Entrant& other) {
        return &other != &entrant && (other.result->won || other.result->time > time);
      });
    };
    // Say he lost at 100 s without bots or simulated players, others went at 98, 103 and 110 s,
    // and one won. The one at 110 s and the winner surely outlasted him, so his best rank is 3.
    // Those within 4 s of him may count as well, which makes the worst 2 + 4 = 6.
    const int best = result.won ? 1 : 1 + result.simulated + result.fewestBots + lastedTo(result.time + kNewsSeconds);
    // A simulated player may have gone between the result and its reading.
    const int worst = result.won ? 1 : 2 + result.simulated + result.mostBots + lastedTo(result.time - kNewsSeconds);
    // A win is earned when no simulated player is left and at least one of the two bot counts is
    // 0, as the last bot may have been removed just before.
    const bool earned = !result.won || result.simulated + result.fewestBots == 0;
    rig_.Require(
        result.won == entrant.seeksZone && earned && result.rank >= best && result.rank <= worst,
        fmt::format("{}{} at {:.0f} s with rank {}, where {} to {} was due", entrant.player->Avatar().NameObject,
                    result.won ? "won" : "lost", result.time, result.rank, best, worst));
  }
}

}  // namespace zd
