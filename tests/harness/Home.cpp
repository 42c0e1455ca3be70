/*
 * Takes scripted players from sign-up into the lobby, through the choice of a mode, and back home
 * from a match. It works by setting up clients and tapping their controls, while the rig runs
 * frames until the awaited state shows. EnterLobby builds on AddPlayer and AwaitHome, and a shared
 * patience bounds the waits that are given no timeout of their own.
 */
#include "harness/Home.h"

#include "common/Expansion.h"
#include "common/Keys.h"
#include "common/Scenes.h"
#include "platform/net/Network.h"

namespace zd {
namespace {

constexpr double kPatienceSeconds = 40;

}  // namespace

Client& AddPlayer(Rig& rig, const std::string& name) {
  // Read once per process; every client then gets its own copy.
  static const std::optional<Expansion> kExpansion = Expansion::Read(EXPANSION_FILE);
  rig.Require(kExpansion.has_value(), "the build has made no expansion file");
  Client& client = rig.AddClient();
  client.Get<Expansion>() = *kExpansion;
  client.prefs.Set(keys::IsFirstOpen, 1);
  client.prefs.Set(keys::PlayerName, name);
  rig.Web().SignUp(name);
  return client;
}

ScriptedPlayer& EnterLobby(Rig& rig, const std::string& name, const std::function<void(Client&)>& prepare) {
  Client& client = AddPlayer(rig, name);
  // Has to come before the scene loads, so that the lobby starts with the values set here.
  if (prepare) prepare(client);
  client.LoadScene(scenes::kLobby);
  AwaitHome(rig, PlayerOf(client));
  return PlayerOf(client);
}

void AwaitHome(Rig& rig, ScriptedPlayer& player) { AwaitHome(rig, player, kPatienceSeconds); }

void AwaitHome(Rig& rig, ScriptedPlayer& player, double timeoutSeconds) {
  const auto atHome = [&] {
    return player.client.scene.Index() == scenes::kLobby && !player.client.scene.Find("StartUp") &&
           player.client.Get<Network>().State() == NetworkState::JoinedLobby;
  };
  rig.Await("the home screen", atHome, timeoutSeconds);
}

void Press(Rig& rig, ScriptedPlayer& player, std::string_view control) {
  // If it never can be, the tap says what the screen shows instead.
  std::ignore = rig.RunUntil([&] { return player.CanPress(control); }, kPatienceSeconds);
  player.Tap(control);
  rig.Run(3 * Rig::kFrameSeconds);
}

void AwaitText(Rig& rig, const ScriptedPlayer& player, std::string_view text) {
  rig.Await(
      fmt::format("\"{}\" on the screen", text), [&] { return player.Sees(text); }, kPatienceSeconds);
}

void PressStart(Rig& rig, ScriptedPlayer& player, std::string_view mode) {
  Press(rig, player, "Start");
  Press(rig, player, mode);
}

void HeadHome(ScriptedPlayer& player) {
  for (const char* control :
       {"LobbyButton", "Buttonilobby", "lobbybutton", "IWantGoLobby", "SettingButton", "SettingButtonn"}) {
    // The order of the names is their precedence, and the return limits a call to one tap. If both
    // LobbyButton and SettingButton can be pressed, LobbyButton wins; if none can, nothing
    // happens.
    if (player.CanPress(control)) return player.Tap(control);
  }
}

void GoHome(Rig& rig, ScriptedPlayer& player) {
  // Tries once per simulated second, and not at all if the lobby is already loaded. AwaitHome then
  // has its own 40 seconds, so the whole way may take about 80.
  for (const double deadline = rig.Now() + kPatienceSeconds; player.client.scene.Index() != scenes::kLobby;
       rig.Run(1)) {
    // When the time is up, the tap says what the screen shows instead.
    rig.Now() < deadline ? HeadHome(player) : player.Tap("a way home");
  }
  AwaitHome(rig, player);
}

}  // namespace zd
