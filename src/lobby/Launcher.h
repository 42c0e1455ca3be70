#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

class Label;
class LoadingManager;
class LobbyPlayer;

/// Connects to the relay and finds rooms. What it does follows from its scene's name: in the lobby it runs the region,
/// ping and mode controls; in a match scene it enters a room and switches the match's manager on; between two matches
/// of Vorezod Ured it reconnects. Only persisted keys pass from one scene's to the next.
class Launcher final : public NetworkComponent {
 public:
  /// One kind of match.
  struct Mode {
    std::string_view title;  ///< Part of every room's name.
    int maxPlayers;
    int map;
  };
  static constexpr Mode kBattleRoyale{"Battle Royale", 24, 1};
  static constexpr Mode kVorezodUred{"Vorezod Ured", 10, 2};

  enum class PartyRole { Alone, Leader, Member };

  /// The battle-royale scene that suits the client's graphics.
  static int BattleRoyaleScene(Client& client);

  void Awake() override { Net().Listen(*this); }
  void Start() override;
  void Update() override;

  void OnJoinedLobby() override;
  void OnDisconnected(DisconnectCause cause) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(JoinError) override;
  void OnRandomJoinFailed() override;

  // The lobby's controls.
  void PressShowServers();
  void ConnectToEuServer() { SwitchRegion("eu"); }
  void ConnectToUseServer() { SwitchRegion("usa"); }
  void ConnectToAsieServer() { SwitchRegion("asia"); }
  /// Shows the mode chooser.
  void Connect();
  void ExitChooseMode();
  void ConnectBattleRoyale() { StartMatching(kBattleRoyale); }
  void ConnectHuntersMode() { StartMatching(kVorezodUred); }
  void ReloadScaneNooow();
  void ShowRooms();
  void ExitRooms();
  void ShowSelectMission();
  void disapper_SelectMission();
  void ExitAdsTable();
  void LightChenge();

  std::string _gameVersion = "5";

  // In a match scene.
  Handle<Object> gamemanag;
  std::vector<Handle<Object>> MustDeleteWhenJoinRoom;

  // In the lobby.
  Handle<Label> NameServer, PingServer;
  Handle<Label> textconnecting;  ///< On the start button.
  Handle<Object> ServersOb, ChosseModeOb, Connectionobject, disconnectionPanel;
  Handle<Object> PlayerHOME, CanvesHome, Nameandelvelui, cionsui, Top5, ToolRooms, SelectMission, tableAds;
  Handle<Object> progressLabel, controlPanel, cameralobby, DirectLight22;
  Handle<Object> ChrusLobbyHome, lobbyWhere, MusicPlay;
  /// Only a leader, or a player alone, may start a match.
  std::function<PartyRole()> partyRole = [] { return PartyRole::Alone; };
  /// Runs each time the relay's lobby is joined.
  std::function<void()> startFriends;

 private:
  enum class Place { Lobby, Match, BetweenMatches, Elsewhere };
  enum class Search { NotBegun, AwaitingList, PartyRoom, PublicRoom, Joined };

  void ForgetHandOver();
  void Reconnect();
  void CheckState();
  void CreatePublicRoom();
  RoomOptions Options() const { return {mode_.maxPlayers, {{"map", mode_.map}}}; }

  void StartInLobby();
  void ConnectTo(const std::string& region);
  void CheckIfIConnected();
  void JoinedLobbyInLobby();
  void DisconnectedInLobby(DisconnectCause cause);
  void JoinedRoomInLobby();
  void ShowPing();
  void SwitchRegion(const std::string& region);
  void ShowHome(bool shown);
  void StartMatching(Mode mode);
  Routine LeadPartyTo(int scene);
  void StopMatching();

  Place place_ = Place::Elsewhere;
  Mode mode_ = kBattleRoyale;
  Search search_ = Search::NotBegun;

  std::string wantedRegion_;  ///< A switch that waits for the disconnection.
  bool ICheckedCon = false;   ///< The connection check has hidden the connecting panel.
  bool IsStartCountmatching = false;
  bool startshowloading = false;  ///< The overlay is still to be shown for this matching.
  float time = 0;                 ///< Of the matching counter, in seconds.
  Handle<LoadingManager> LM;
  Handle<LobbyPlayer> CH;
};

}  // namespace zd
