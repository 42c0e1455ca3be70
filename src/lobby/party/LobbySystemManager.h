#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class AudioSource;
class LobbyPlayer;
class WebReply;

/// The client of the party service. The server never calls: this polls for the player's role, his party, and the
/// requests of others to join it. `LobbyPlayersInLobbyMaster`, on the same object, shows what it learns.
class LobbySystemManager final : public Component {
 public:
  void GoooRunLobbySystem();
  void CheckamIInLobbyOrCreateOne() { StartRoutine(CheckWhereAmI()); }
  /// Asks for a party of the player's own, whatever he is in now.
  void CreateNewLobbyMaster() { StartRoutine(CreateNewLobbyMasterr()); }
  void ChangeCloth(int outfit);
  /// A request to join has been accepted.
  void ChangeStatetoLobbyFriend(std::string master);

  /// A page that fills the screen has opened, or closed.
  void IEntered();
  void IExited();
  void ShowRealPlayerLobbyyy();
  void HideRealPlayerLobbyyy();

  Handle<Object> AllPlayersNames, AllPlayersLobbyOb;  ///< The slots' labels and characters.
  Handle<LobbyPlayer> RealPlayerInLobby;              ///< The player's own character.
  Handle<AudioSource> Click;
  Template RequsetPanalOb;
  Handle<Object> WhereReqestPanalGo;

  // Seconds between polls.
  float EveryXGetLobbyPlayersForMaster = 5, EveryXGetRequest = 4, EveryXGetRequestIfOneReqin = 8;

 private:
  enum class Role { Unknown, Master, Member };

  /// Arms the one party poll, in place of any that is armed: the timer of that name calls the operation of that name.
  void PollAfter(float seconds, std::string_view timer);
  void ManagerEveryThing();
  void CheckLobbyPlayersForMaster();
  void CheckLobbyFriend();
  void GetLobbyRequest() { StartRoutine(CheckRequest()); }
  Routine CheckWhereAmI();
  Routine CreateNewLobbyMasterr();
  Routine SendNewSignnn();
  Routine CheckPlayersInMyLobby();
  Routine CheckPlayersInLobbyFriend();
  Routine CheckRequest();
  std::string ProposePartyName() const;
  void BecomeMaster(float pollDelay);
  void MakeRoomForMembers(bool anyMember);

  Role role_ = Role::Unknown;
  bool IsEntered = false;
  bool isReqestRun = false;
};

}  // namespace zd
