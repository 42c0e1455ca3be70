#pragma once

#include <array>

#include "lobby/party/PartyRecord.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;
class LobbyPlayer;

/// The tap target of a party slot, which opens the popup for the player in it.
class ClickOnPlayerLobby final : public Component {
 public:
  void ClickonMe();

  std::string NamePLAYER;
  bool IsMaster = false;  ///< The viewer leads the party.
  bool IsMe = false;
  Template Table;
};

/// Shows the party in four slots, the first the master's, and takes a member after his master into a match.
class LobbyPlayersInLobbyMaster final : public Component {
 public:
  struct NamePlate {
    void Show(std::string_view name, bool isOnline) const;
    /// Hides the plate and its marks, and forgets the name.
    void Clear() const;

    Handle<Object> panel, online, offline;
    Handle<Label> text;
  };
  struct Slot {
    Handle<LobbyPlayer> character;
    NamePlate plate;
    Handle<Object> inMatch;
    Handle<ClickOnPlayerLobby> touch;
  };

  // One record each, in the master's view and in a member's. Slots are numbered from 1.
  void SetPlayersInMyLobbyMaster(std::size_t number, const PartyRecord& record);
  void SetPlayersInLobbyFriend(std::size_t number, const PartyRecord& record);
  void IamMasterLonly();
  void IamMasterandthereplayers();

  /// The players whose characters stand in the slots, while the slots are in view.
  std::vector<std::string> ShownNames() const;
  /// The master's room that this member follows.
  const std::string& WhereMasterPuplic() const { return whereMasterPuplic_; }

  bool IsMaster = true;       ///< The player may start a match.
  bool IsMasterLonly = true;  ///< He has no members.

  std::array<Slot, 4> slots;
  NamePlate lonePlate;  ///< The master's, while he is alone.
  Handle<Object> RealStartButtin, ReadyButtin, ConnectionButton, SoloButtin, SquadButtin, RoomsButtin;

 private:
  void Fill(Slot& slot, const PartyRecord& record);
  static void Empty(Slot& slot);
  void ShowStartButtons(bool start, bool modes);
  /// Whether the master's WHERE names a room that this player has found closed, his master has not been seen
  /// elsewhere since the lobby began, and no open room of that name is listed.
  bool IsShutOutOf(const std::string& room);
  void WatchMaster(const PartyRecord& master);
  void GoRoomWithMaster();

  std::string whereMasterPuplic_;
  bool masterLeftClosedRoom_ = false;
};

}  // namespace zd
