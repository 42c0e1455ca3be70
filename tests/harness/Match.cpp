#include "harness/Match.h"

#include "common/Keys.h"
#include "common/Scenes.h"
#include "harness/Home.h"
#include "lobby/Launcher.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

std::vector<ScriptedPlayer*> GatherOnIsland(Rig& rig, int count, const std::function<void(Client&)>& prepare) {
  std::vector<Client*> clients;
  for (int i = 0; i < count; ++i) {
    Client& client = AddPlayer(rig, fmt::format("Player{}", rig.Clients().size() + 1));
    client.prefs.Set(keys::PlayerCharacter, i * 5 % 35);
    if (prepare) prepare(client);
    client.Get<Network>().autoJoinLobby = true;
    client.Get<Network>().Connect(Launcher()._gameVersion);
    clients.push_back(&client);
  }
  // As the lobby does, each loads the island only once it has joined the lobby: the scene's room check sends one
  // that is still connecting back there.
  rig.Await(
      "everyone in the lobby",
      [&] {
        return std::ranges::all_of(
            clients, [](Client* client) { return client->Get<Network>().State() == NetworkState::JoinedLobby; });
      },
      30);
  std::vector<ScriptedPlayer*> players;
  for (Client* client : clients) {
    client->LoadScene(scenes::kIslandLush);
    players.push_back(&PlayerOf(*client));
    // The others can find the room only once it exists.
    if (players.size() == 1)
      rig.Await(
          "the first avatar", [&] { return players[0]->HasAvatar(); }, 30);
  }
  const auto seesAll = [&](Client& client) {
    const ScriptedPlayer& player = PlayerOf(client);
    return player.HasAvatar() && player.Avatar().CenterAllPlayer->PlayersMatch.size() >= rig.Clients().size();
  };
  rig.AwaitAll("everyone in the waiting area", seesAll, 30);
  return players;
}

float CopiesStrayBy(const std::vector<ScriptedPlayer*>& players) {
  float most = 0;
  for (const ScriptedPlayer* owner : players) {
    for (const ScriptedPlayer* other : players) {
      const PlayerSettingScriptNow* copy = other == owner ? nullptr : other->CopyOf(*owner);
      if (copy) most = std::max(most, glm::distance(copy->Self().Position(), owner->Position()));
    }
  }
  return most;
}

}  // namespace zd
