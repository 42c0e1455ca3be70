/*
 * Works the friend and party screens by pressing their controls, and waits on the virtual clock
 * where an answer has to travel. JoinFriend does the member's half and leaves the leader's to
 * Admit. Admit counts on the request being on the leader's screen already.
 */
#include "harness/Party.h"

namespace zd {

void AddByName(Rig& rig, ScriptedPlayer& player, const char* name) {
  for (const char* control : {"OpenFriends", "AddByName", "FriendName"}) Press(rig, player, control);
  player.Type(name);
  Press(rig, player, "AddFriendByN");
  rig.Await(
      "the request to go out", [&] { return !player.client.scene.Find("AddFriendByName"); }, 10);
  Press(rig, player, "Close");
}

void PressRow(Rig& rig, ScriptedPlayer& player, const char* button, const std::function<bool()>& tookEffect) {
  // A press gets 10 s to show its effect, so the run fails after three presses and 30 s of
  // waiting.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Press(rig, player, button);
    if (rig.RunUntil(tookEffect, 10)) return;
  }
  rig.Require(false, fmt::format("{} to take effect", button));
}

void Admit(Rig& rig, ScriptedPlayer& leader, ScriptedPlayer& member) {
  Press(rig, leader, "AcceptReq");
  AwaitText(rig, member, "READY");
}

void JoinFriend(Rig& rig, ScriptedPlayer& leader, ScriptedPlayer& member) {
  Press(rig, member, "OpenFriends");
  PressRow(rig, member, "ButtonJoin", [&] { return leader.CanPress("AcceptReq"); });
  Press(rig, member, "Close");
  Admit(rig, leader, member);
}

void AwaitPartySize(Rig& rig, const ScriptedPlayer& leader, int size) {
  rig.Await(
      fmt::format("a party of {}", size),
      [&] {
        // For size 3, slots 2 and 3 must be pressable and slot 4 must not, so a party that is too
        // large does not pass either.
        return std::ranges::all_of(std::array{2, 3, 4}, [&](int slot) {
          return leader.CanPress(fmt::format("TouchPlayer{}", slot)) == (slot <= size);
        });
      },
      30);
}

}  // namespace zd
