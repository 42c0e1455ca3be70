#pragma once

#include "harness/Home.h"

namespace zd {

/// Sends a friend request from the home screen.
void AddByName(Rig& rig, ScriptedPlayer& player, const char* name);
/// A list is made afresh at each poll, which may take a row from under the finger.
void PressRow(Rig& rig, ScriptedPlayer& player, const char* button, const std::function<bool()>& tookEffect);
/// The leader accepts the member's request to join his party.
void Admit(Rig& rig, ScriptedPlayer& leader, ScriptedPlayer& member);
/// The member asks his only friend for a place in his party, and is admitted.
void JoinFriend(Rig& rig, ScriptedPlayer& leader, ScriptedPlayer& member);
void AwaitPartySize(Rig& rig, const ScriptedPlayer& leader, int size);

}  // namespace zd
