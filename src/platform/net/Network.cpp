// What the game asks of the network. NetworkEvents.cpp has what the relay tells it.

#include "platform/net/Network.h"

#include "platform/net/Replicator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// More would bring a master with many bots near the relay's flood limit.
constexpr int kHighestStreamRate = 20;

}  // namespace

// Only the replicator is built here. Without a transport or an outbox, requests fail quietly until
// Connect has dialled and Receive has seen the transport connect.
Network::Network(Client& client) : client_(client), replicator_(std::make_unique<Replicator>(client, *this)) {}

Network::~Network() { HangUp(); }

void Network::Connect(std::string region, const std::string& gameVersion) {
  // The old link goes before the room is forgotten, and neither step tells the listeners anything.
  // Without a dialer transport_ stays null, which the next Receive reports as Unreachable, so the
  // failure still arrives as a callback and not inside this call.
  HangUp();
  ForgetRoom();
  region_ = std::move(region);
  gameVersion_ = gameVersion;
  state_ = NetworkState::Connecting;
  const auto own = settings.relayOfRegion.find(region_);
  if (settings.dial) transport_ = settings.dial(own != settings.relayOfRegion.end() ? own->second : settings.relay);
}

void Network::Disconnect() {
  if (state_ == NetworkState::Disconnected) return;
  HangUp();
  // The room's description stays until Receive sees this state in a later step and calls
  // EndConnection, which then tells the listeners OnLeftRoom and OnDisconnected.
  state_ = NetworkState::Disconnecting;
}

void Network::HangUp() {
  // Order matters: what is still queued, such as a last request, goes out first, and the outbox
  // goes before the transport that it was built on.
  Flush();
  outbox_.reset();
  transport_.reset();
  ++hangUps_;
  inLobby_ = false;
  roomList_.clear();
  counts_ = {};
}

int Network::PingMs() const { return IsConnected() ? transport_->RoundTripMs(relay_) : 0; }

void Network::SetSendRate(int perSecond) { sendPace_.perSecond = perSecond > 0 ? perSecond : kDefaultSendRate; }

void Network::SetStreamRate(int perSecond) {
  streamPace_.perSecond = perSecond > 0 ? std::min(perSecond, kHighestStreamRate) : kDefaultStreamRate;
}

void Network::SetNickname(std::string nickname) {
  if (!wire::IsValidText(nickname)) return client_.log.Warning("The nickname is too long, or not UTF-8");
  me_.nickname = std::move(nickname);
  PublishProfile();
}

void Network::SetTeam(Team team) {
  // A team lasts only within one room. Outside a room the relay is told None, and both joining and
  // forgetting a room set it back to None.
  me_.team = team;
  PublishProfile();
}

void Network::PublishProfile() {
  // The local player's own entry changes at once, without waiting for the relay's echo. Outside a
  // room players_ is empty, so nothing is replaced. Before the transport connects the Send does
  // nothing, and the Hello carries the nickname instead.
  std::ranges::replace_if(
      players_, [&](const RoomPlayer& player) { return player.id == me_.id; }, me_);
  Send(wire::SetProfile{me_.nickname, InRoom() ? me_.team : Team::None});
}

void Network::JoinLobby() {
  // The state changes only when the room list arrives. In any other state, including a lobby
  // already joined, the request is dropped.
  if (state_ == NetworkState::Connected) Send(wire::JoinLobby{});
}

void Network::FindFriends(std::vector<std::string> names) { Send(wire::FindFriends{std::move(names)}); }

bool Network::CreateRoom(std::string name, RoomOptions options) {
  return Enter({wire::EntryMode::Create, std::move(name), std::move(options)});
}

bool Network::JoinRoom(std::string name) { return Enter({wire::EntryMode::Join, std::move(name)}); }

bool Network::JoinOrCreateRoom(std::string name, RoomOptions options) {
  return Enter({wire::EntryMode::JoinOrCreate, std::move(name), std::move(options)});
}

bool Network::JoinRandomRoom(std::vector<RoomProperty> filter) {
  return Enter({wire::EntryMode::Random, "", {.properties = std::move(filter)}});
}

bool Network::Enter(wire::EnterRoom request) {
  // IsReady is also true within a room, hence the second test. Send comes last, so nothing is
  // queued for a client that may not enter, and a request that cannot be encoded leaves the state
  // as it was.
  if (!IsReady() || InRoom() || !Send(request)) return false;
  // Kept for Accept(JoinRefused), which needs them to choose the callback and to name a room that
  // was closed.
  joiningAtRandom_ = request.mode == wire::EntryMode::Random;
  entering_ = request.name;
  state_ = NetworkState::Joining;
  return true;
}

void Network::LeaveRoom() {
  if (!InRoom()) return;
  Send(wire::LeaveRoom{});
  // From here InRoom is false, so room events that still arrive are dropped, and those already
  // waiting are not delivered. The room itself is forgotten when the relay answers with RoomLeft.
  state_ = NetworkState::Leaving;
}

void Network::SetRoomOpen(bool open) {
  // The assignment inside the braces changes the local copy at once and sends the same value.
  if (InRoom()) Send(wire::SetRoomOpen{room_->open = open});
}

void Network::SetRoomVisible(bool visible) {
  if (InRoom()) Send(wire::SetRoomVisible{room_->visible = visible});
}

const RoomPlayer* Network::FindPlayer(PlayerId id) const {
  const auto found = std::ranges::find(players_, id, &RoomPlayer::id);
  return found == players_.end() ? nullptr : &*found;
}

std::vector<RoomPlayer> Network::PlayersOf(Team team) const {
  std::vector<RoomPlayer> members = players_;
  std::erase_if(members, [team](const RoomPlayer& player) { return player.team != team; });
  return members;
}

Object* Network::Instantiate(std::string_view templateName, Vec3 position, Quat rotation) {
  return InRoom() ? replicator_->Create(templateName, position, rotation, false) : nullptr;
}

Object* Network::InstantiateRoomObject(std::string_view templateName, Vec3 position, Quat rotation) {
  return InRoom() && IsMasterClient() ? replicator_->Create(templateName, position, rotation, true) : nullptr;
}

NetworkView* Network::FindView(ViewId id) const { return replicator_->Find(id); }

void Network::Run(Phase phase) {
  if (phase == Phase::Receive) {
    Receive();
    // In the step that joins a room, delivery is skipped once, so that what OnJoinedRoom created
    // can start first. The Animate phase of the frame makes the next attempt.
    if (!std::exchange(justJoined_, false)) Deliver();
  } else if (phase == Phase::Animate) {
    Deliver();  // What this frame's steps sent to all, and what waited for a start.
  } else if (phase == Phase::Send) {
    if (InRoom()) replicator_->SendDestructions();
    const double now = client_.clock.unscaledTime;
    // The room is tested first, so the stream pace does not advance outside a room.
    const bool streaming = InRoom() && streamPace_.IsDue(now);
    if (streaming) replicator_->SendStates(now);
    // IsDue moves its own clock, so it is asked first: behind the other conditions it would be
    // skipped whenever one of them held. A stream takes the queued calls along, and outside a room
    // requests leave in every Send phase.
    if (sendPace_.IsDue(now) || streaming || !InRoom() || client_.IsLoadPending()) Flush();
  }
}

bool Network::Pace::IsDue(double now) {
  if (now < next) return false;
  const double period = 1.0 / perSecond;
  // With 10 per second and next at 1.0, a frame at 1.03 sets next to 1.1, not 1.13, so small
  // delays do not add up. A frame at 1.25 is more than a period late and sets 1.35, so missed
  // turns are skipped and not made up in a burst.
  next = now - next < period ? next + period : now + period;
  return true;
}

bool Network::Send(const wire::Request& request) {
  if (!outbox_) return false;
  const std::optional<Bytes> message = wire::EncodeRequest(request);
  if (!message) {
    client_.log.Error("Request {} for the relay has a value that cannot be sent", request.index());
    return false;
  }
  // A lost snapshot is made good by a later one, so it need not be resent. Every other request
  // happens once and must arrive.
  outbox_->Add(*message, std::holds_alternative<wire::Snapshot>(request) ? Delivery::Unreliable : Delivery::Reliable);
  return true;
}

void Network::Flush() {
  if (!outbox_) return;
  outbox_->Send();
  transport_->Flush();
}

}  // namespace zd
