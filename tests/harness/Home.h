#pragma once

#include "harness/Rig.h"
#include "harness/ScriptedPlayer.h"

namespace zd {

/// A client with no scene loaded, which has its expansion data and is signed up under this name.
Client& AddPlayer(Rig& rig, const std::string& name);

/// Starts such a client in the lobby, and runs until its START can be pressed. `prepare` may set persisted values.
ScriptedPlayer& EnterLobby(Rig& rig, const std::string& name, const std::function<void(Client&)>& prepare = {});
/// Runs until the home screen is uncovered and connected.
void AwaitHome(Rig& rig, ScriptedPlayer& player);
/// The same, failing the run if that takes longer than this.
void AwaitHome(Rig& rig, ScriptedPlayer& player, double timeoutSeconds);

/// Waits until the control can be pressed, taps it, and lets the tap take effect.
void Press(Rig& rig, ScriptedPlayer& player, std::string_view control);
void AwaitText(Rig& rig, const ScriptedPlayer& player, std::string_view text);
/// Presses START and a mode's card: "BattleRoyale" or "VorezodUred".
void PressStart(Rig& rig, ScriptedPlayer& player, std::string_view mode = "BattleRoyale");

/// Taps the next control on the way out of a match, by its results or else by its menu, if there is one.
void HeadHome(ScriptedPlayer& player);
/// Does so until the player is on the home screen.
void GoHome(Rig& rig, ScriptedPlayer& player);

}  // namespace zd
