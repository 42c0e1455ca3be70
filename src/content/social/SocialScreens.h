#pragma once

#include "content/lobby/Lobby.h"
#include "lobby/friends/FriendsManager.h"

/// The lobby's screens for meeting other players.
namespace zd::lobby {

/// The popup of a party slot, a friend's row or a chat line.
Template PlayerPopup();

/// A hidden veil with a spinner, for a panel whose request is under way.
Object& BusyCover(Object& panel);

// Each puts its scripts on `services`, which stays active whatever is shown.
FriendsManager& AddFriends(const Lobby& lobby, Object& services);
void AddParty(const Lobby& lobby, Object& services, FriendsManager& friends);
void AddChat(const Lobby& lobby, Object& services);
void AddTopFive(const Lobby& lobby, Object& services);

}  // namespace zd::lobby
