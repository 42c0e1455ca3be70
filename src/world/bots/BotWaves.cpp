/*
 * Schedules and sizes the waves of bots. After landing, one timer starts a repeating one, and each
 * run checks that this client is master, that the match is still on and that enough are alive. The
 * size then comes from a table, by players and bots present, and that many bots are created high
 * above the ground.
 */
#include "world/bots/BotWaves.h"

#include "common/Keys.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr int kFewestAlive = 4;

struct WaveRow {
  std::array<int, 3> byBotsPresent;
  std::array<int, 2> luckyRolls{-1, -1};  // One more comes on these while there is no bot.
};
// By the number of players.
constexpr WaveRow kWaves[] = {{{0, 0, 0}},         {{1, 0, 0}, {2, 9}}, {{2, 1, 0}, {9, 9}},
                              {{2, 1, 0}, {2, 9}}, {{2, 2, 0}, {2, 9}}, {{2, 2, 0}},
                              {{3, 2, 2}},         {{3, 2, 2}},         {{4, 2, 2}}};

}  // namespace

// Player counts past the table use its last row, and three or more bots bring no wave. With 1
// player, no bots and a roll of 2 the wave is 1 + 1 = 2; a roll listed twice still adds just one.
int BotWaves::WaveSize(int players, int bots, int roll) {
  const WaveRow& row = kWaves[std::clamp<int>(players, 0, std::size(kWaves) - 1)];
  if (bots >= std::ssize(row.byBotsPresent)) return 0;
  return row.byBotsPresent[bots] + (bots == 0 && std::ranges::count(row.luckyRolls, roll) > 0);
}

void BotWaves::OnLanded() {
  avatar.timers.After(avatar.GetClient().prefs.Get(keys::TimeCreateBotFloat, 60), "StartReadyBot", [this] {
    Random& random = avatar.GetClient().random;
    // With the default wait of 60, the first wave comes 75 to 120 seconds after landing.
    const float firstDelay = random.Float(15, 60);
    avatar.timers.Every(firstDelay, random.Float(100, 130), "StartCreateBots", [this] { StartCreateBots(); });
  });
}

void BotWaves::StartCreateBots() {
  Network& network = avatar.Net();
  if (!network.IsMasterClient() || avatar.results.IsGameEnd) return;
  if (avatar.population.Alive() < kFewestAlive) return;
  Random& random = avatar.GetClient().random;
  const int players = network.PlayersOf(Team::Red).size() + network.PlayersOf(Team::Blue).size();
  for (int left = WaveSize(players, avatar.CenterAllPlayer->SeeMyTeam(tags::kBot), random.Int(0, 9)); left > 0;
       --left) {
    network.InstantiateRoomObject(PlayerNotReal, Vec3{random.Int(2218, 2468), 200, random.Int(-993, -323)});
  }
}

}  // namespace zd
