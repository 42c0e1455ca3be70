#pragma once

#include "harness/Home.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

/// Scripted players in a match of Vorezod Ured.
struct Hunt {
  explicit Hunt(Rig& on, std::vector<ScriptedPlayer*> present = {}) : rig(on), players(std::move(present)) {}
  /// Brings `count` players to the lobby. The count is set long enough for all of them to arrive.
  Hunt(Rig& rig, int count);

  /// Sends one after the other into the room by `setOut`, and fails unless they are dealt to the teams in turn.
  void Enter(const std::function<void(Rig&, ScriptedPlayer&)>& setOut);
  void AwaitAll(std::string_view what, double timeoutSeconds, const std::function<bool(ScriptedPlayer&)>& condition);
  /// Runs until that round is being played in the dark.
  void AwaitRound(int round);
  /// One of the team shoots every opponent, who is stood before him, whenever it is his turn to hunt.
  void WinRound(int team);

  Rig& rig;
  std::vector<ScriptedPlayer*> players;
};

}  // namespace zd
