// What the relay tells a client.

#include "platform/net/Network.h"
#include "platform/net/Replicator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// Well above a room's whole buffer. Beyond it, delivery has been held for too long to catch up.
constexpr std::size_t kMostWaiting = 500'000;

}  // namespace

// Takes the events that have no Accept of their own. They queue in order of arrival until Deliver
// applies them; outside a room, as while leaving, they are dropped.
template <class T>
void Network::Accept(T& roomEvent) {
  if (InRoom()) waiting_.emplace_back(std::move(roomEvent));
}

template <class T>
void Network::Apply(const T& objectEvent) {
  replicator_->Apply(objectEvent);
}

void Network::Receive() {
  if (state_ == NetworkState::Disconnected) return;
  // Disconnect and a failed dial both finish here, so their callbacks come from the network's own
  // step and never from within the caller's request.
  if (state_ == NetworkState::Disconnecting) return EndConnection(DisconnectCause::Requested);
  if (!transport_) return EndConnection(DisconnectCause::Unreachable);

  const int hangUps = hangUps_;
  while (const std::optional<TransportEvent> arrival = transport_->Poll()) {
    if (arrival->kind == TransportEvent::Kind::Disconnected) {
      // Until the relay's Welcome the state is still Connecting, so a link lost before then counts
      // as never reached.
      return EndConnection(IsConnected() ? DisconnectCause::ConnectionLost : DisconnectCause::Unreachable);
    }
    if (arrival->kind == TransportEvent::Kind::Connected) {
      relay_ = arrival->peer;
      outbox_.emplace(*transport_, relay_);
      // The Hello needs the outbox made just above. The state stays Connecting until Welcome
      // arrives.
      Send(wire::Hello{wire::kVersion, gameVersion_, region_, me_.nickname});
      continue;
    }
    auto events = wire::DecodeEvents(arrival->packet);
    if (!events || waiting_.size() > kMostWaiting) return EndConnection(DisconnectCause::BadData);
    for (wire::Event& event : *events) {
      std::visit([this](auto& message) { Accept(message); }, event);
      // A callback may have called Connect, which replaces or removes transport_. The rest of this
      // packet belongs to the old connection, and polling on would touch the wrong transport or a
      // null one.
      if (hangUps != hangUps_) return;
    }
  }
}

void Network::Deliver() {
  // Counted, because a handler may answer each call with another.
  for (std::size_t count = waiting_.size(); count > 0 && !waiting_.empty(); --count) {
    // Asked again before each event, since the handler of the previous one may have left the room,
    // begun a hold or started a scene load.
    if (!InRoom() || held_ || client_.IsLoadPending()) return;
    const auto* call = std::get_if<wire::Invoke>(&waiting_.front());
    // A call that must wait holds back everything behind it as well, which keeps the order of
    // events.
    if (call && replicator_->MustWait(*call)) return;
    // Taken out of the queue before it is applied, because a handler may clear the queue by giving
    // up the connection.
    const RoomEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    std::visit([this](const auto& message) { Apply(message); }, event);
  }
}

void Network::BecomeReady() {
  state_ = NetworkState::Connected;
  Notify(&NetworkListener::OnConnectedToMaster);
  // JoinLobby acts only in the state Connected, so if the callback has already asked for a room,
  // this does nothing.
  if (autoJoinLobby) JoinLobby();
}

void Network::EndConnection(DisconnectCause cause) {
  // Both facts are read before the calls below erase them. The test is on room_ and not on the
  // state, so a client that was leaving or disconnecting still hears OnLeftRoom.
  const bool wasConnecting = state_ == NetworkState::Connecting;
  const bool wasInRoom = room_.has_value();
  HangUp();
  ForgetRoom();
  // Set before the first callback, so that a Connect made from a callback is not overwritten.
  state_ = NetworkState::Disconnected;
  if (wasInRoom) Notify(&NetworkListener::OnLeftRoom);
  if (wasConnecting) Notify([cause](NetworkListener& listener) { listener.OnConnectFailed(cause); });
  Notify([cause](NetworkListener& listener) { listener.OnDisconnected(cause); });
}

void Network::ForgetRoom() {
  if (!room_) return;
  // Must be read before room_ is reset. With no room the method has already returned, so
  // lastClosedRoom_ survives a reconnect.
  if (!room_->open) lastClosedRoom_ = room_->name;
  replicator_->Clear();
  room_.reset();
  players_.clear();
  waiting_.clear();
  held_ = false;
  me_.id = 0;
  me_.team = Team::None;
}

void Network::Notify(const std::function<void(NetworkListener&)>& tell) {
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.component; });
  // A copy: those who wake during the round hear only of later things.
  for (const Listener& listener : std::vector(listeners_)) {
    // Checked again, since an earlier callback of this round may have destroyed or deactivated the
    // component. An inactive one misses the event for good.
    if (listener.component && listener.component->Self().IsActive()) tell(*listener.callbacks);
  }
}

void Network::Accept(wire::RoomList& list) {
  roomList_ = std::move(list.rooms);
  // Remembered apart from the state, so that a refused join can return to the lobby. Lists that
  // come after the first only replace roomList_, without a callback.
  inLobby_ = true;
  if (state_ != NetworkState::Connected) return;
  state_ = NetworkState::JoinedLobby;
  Notify(&NetworkListener::OnJoinedLobby);
}

void Network::Accept(wire::RoomJoined& joined) {
  // An id of 0 means no room, so the relay must give one from 1 to kLastPlayerId, and only to a
  // client that has asked to enter.
  if (state_ != NetworkState::Joining || joined.you < 1 || joined.you > kLastPlayerId) {
    return EndConnection(DisconnectCause::BadData);
  }
  state_ = NetworkState::InRoom;
  inLobby_ = false;
  roomList_.clear();
  room_ = std::move(joined.room);
  lastClosedRoom_.clear();
  players_ = std::move(joined.players);
  me_.id = joined.you;
  me_.team = Team::None;
  justJoined_ = true;
  Notify(&NetworkListener::OnJoinedRoom);
}

void Network::Accept(wire::JoinRefused& refused) {
  if (state_ != NetworkState::Joining) return;
  state_ = inLobby_ ? NetworkState::JoinedLobby : NetworkState::Connected;
  if (joiningAtRandom_) return Notify(&NetworkListener::OnRandomJoinFailed);
  // Stored before the callback, so that a listener can already read it from LastClosedRoom.
  if (refused.error == JoinError::Closed) lastClosedRoom_ = entering_;
  Notify([&](NetworkListener& listener) { listener.OnJoinRoomFailed(refused.error); });
}

void Network::Accept(wire::RoomLeft&) {
  ForgetRoom();
  state_ = NetworkState::Connected;
  Notify(&NetworkListener::OnLeftRoom);
  // The callback may have asked for another room or hung up. Becoming ready then would overwrite
  // that newer state.
  if (state_ == NetworkState::Connected) BecomeReady();
}

void Network::Accept(wire::Snapshot& snapshot) {
  // Snapshots skip the queue and take effect on arrival, even while delivery is held.
  if (InRoom()) replicator_->Apply(snapshot);
}

void Network::Apply(const wire::PlayerUpdate& update) {
  const auto known = std::ranges::find(players_, update.player.id, &RoomPlayer::id);
  // A known player has only changed, for instance in name or team, so no callback follows.
  if (known != players_.end()) {
    *known = update.player;
    return;
  }
  // Added at the end, because the front of the list is the master and the order of arrival decides
  // who is next.
  players_.push_back(update.player);
  room_->playerCount = static_cast<int>(players_.size());
  Notify([&](NetworkListener& listener) { listener.OnPlayerJoined(update.player); });
}

void Network::Apply(const wire::PlayerLeft& left) {
  const auto known = std::ranges::find(players_, left.id, &RoomPlayer::id);
  if (known == players_.end()) return;
  // Copied, and compared with the front, before erase makes the iterator invalid. With players 3,
  // 5 and 8, the departure of 3 makes 5 the master; that of 5 changes no master.
  const RoomPlayer player = *known;
  const bool wasMaster = known == players_.begin();
  players_.erase(known);
  room_->playerCount = static_cast<int>(players_.size());
  replicator_->DestroyObjectsOf(player.id);
  Notify([&](NetworkListener& listener) { listener.OnPlayerLeft(player); });
  // Looked at again after OnPlayerLeft, whose listeners may have given up the connection and so
  // emptied the list.
  if (!wasMaster || players_.empty()) return;
  Notify([master = players_.front()](NetworkListener& listener) { listener.OnMasterChanged(master); });
}

}  // namespace zd
