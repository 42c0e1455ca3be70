/*
 * Passes messages between the members of a room and keeps what latecomers need: the living objects
 * and the buffered calls. A request is checked against ownership and limits, recorded if it has to
 * last, and sent to the others; admitting a player replays the record. Snapshots are passed on but
 * not kept. The buffered bytes are counted for the room and for each member, so whatever changes
 * the buffer must change both counts.
 */
#include "server/relay/Room.h"

#include <algorithm>

namespace zd::relay {
namespace {

// A call takes about 30 bytes, so a player can buffer 15,000. The share keeps one player from using up the room's.
constexpr std::size_t kBufferBytesPerPlayer = 512 << 10;
// Room for four players who use up their whole share: 4 x 512 KiB = 2 MiB.
constexpr std::size_t kBufferBytesPerRoom = 2 << 20;

constexpr int kObjectsPerPlayer = 128;
constexpr std::size_t kObjectsPerRoom = 1024;

}  // namespace

std::optional<JoinError> Room::WhyNotJoinable() const {
  // Ids only count upwards and are not given out twice, since objects and calls are traced to
  // players by them. When the last id is gone, the room takes nobody else.
  if (!info_.open || lastPlayer_ == kLastPlayerId) return JoinError::Closed;
  if (info_.playerCount >= info_.options.maxPlayers) return JoinError::Full;
  return std::nullopt;
}

// The caller has made sure that the room can be joined; nothing is checked here.
void Room::Admit(Session& member) {
  member.room = this;
  member.player.id = ++lastPlayer_;
  member.player.team = Team::None;
  // Any bytes counted before belong to the buffer of an earlier room.
  member.bufferedBytes = 0;
  members_.push_back(&member);
  ++info_.playerCount;
  AnnounceProfile(member);

  wire::RoomJoined joined{info_, member.player.id};
  for (const Session* each : members_) joined.players.push_back(each->player);
  // The order matters: the newcomer needs its id and the players first, then the objects, and last
  // the calls made on those objects.
  member.Send(joined);
  for (const wire::Spawn& object : objects_) member.Send(object);
  for (const BufferedCall& call : buffer_) member.outbox.Add(call.message);
}

void Room::Remove(Session& member) {
  std::vector<ViewId> own;
  for (const wire::Spawn& object : objects_) {
    // Collected first, because Erase() changes the list that this loop walks. Room objects stay
    // and pass to the next master.
    if (!object.roomOwned && Owns(member, object)) own.push_back(object.view);
  }
  for (const ViewId view : own) Erase(view);
  std::erase(members_, &member);
  --info_.playerCount;
  member.room = nullptr;
  // No Despawn is sent for the objects erased above; this message is all that the others get.
  Broadcast(wire::EncodeEvent(wire::PlayerLeft{member.player.id}), nullptr);
}

void Room::AnnounceProfile(const Session& member) {
  Broadcast(wire::EncodeEvent(wire::PlayerUpdate{member.player}), &member);
}

// The sender is told too: of two changes that cross, all must end with the one that reached the relay last.
void Room::SetOpen(bool open) {
  info_.open = open;
  Broadcast(wire::EncodeEvent(wire::SetRoomOpen{open}), nullptr);
}

void Room::SetVisible(bool visible) {
  info_.visible = visible;
  Broadcast(wire::EncodeEvent(wire::SetRoomVisible{visible}), nullptr);
}

Refusal Room::Handle(Session& from, wire::Spawn& spawn) {
  // A view id carries its creator's player id, so players can number their objects without asking
  // the relay and never collide.
  const auto isSenders = [&](ViewId view) { return CreatorOf(view) == from.player.id; };
  if (!isSenders(spawn.view) || FindObject(spawn.view)) return "an object under an id that is not its to give";
  if (spawn.roomOwned && !IsMaster(from)) return "a room object, though it is not the master";
  if (objects_.size() >= kObjectsPerRoom ||
      std::ranges::count_if(objects_, isSenders, &wire::Spawn::view) >= kObjectsPerPlayer) {
    return "one object too many";
  }
  // The room keeps a copy, as the next line moves the original away.
  objects_.push_back(spawn);
  Broadcast(wire::EncodeEvent(std::move(spawn)), &from);
  return nullptr;
}

Refusal Room::Handle(Session& from, wire::Despawn& despawn) {
  const wire::Spawn* object = FindObject(despawn.view);
  if (!object || !Owns(from, *object)) return "the end of an object that it does not own";
  Erase(despawn.view);
  Broadcast(wire::EncodeEvent(despawn), &from);
  return nullptr;
}

Refusal Room::Handle(Session& from, wire::Invoke& call) {
  const ViewId view = call.view;
  // Scene views have no entry among the objects, so they are let through without a lookup.
  if (!IsSceneView(view) && !FindObject(view)) return "a call on an object that does not exist";
  call.sender = from.player.id;
  call.fromMaster = IsMaster(from);
  // Read now, because the next line moves the call away.
  const bool buffered = call.to == To::AllBuffered;
  Bytes message = wire::EncodeEvent(std::move(call));
  // Sent before the limits are checked: a full buffer keeps the call from latecomers, not from
  // those present.
  Broadcast(message, &from);
  if (!buffered) return nullptr;

  const std::size_t size = message.size();
  // With 524,260 bytes buffered, a call of 30 would make 524,290, which is over the share of
  // 524,288, and is not kept.
  if (from.bufferedBytes + size > kBufferBytesPerPlayer || bufferedBytes_ + size > kBufferBytesPerRoom) {
    return "a call that the full buffer cannot keep";
  }
  from.bufferedBytes += size;
  bufferedBytes_ += size;
  // Spare capacity would take memory that the counts do not show.
  message.shrink_to_fit();
  buffer_.push_back({from.player.id, view, std::move(message)});
  return nullptr;
}

Refusal Room::Handle(Session& from, wire::Snapshot& snapshot) {
  if (IsSceneView(snapshot.view)) {
    if (!IsMaster(from)) return "the state of a scene view, though it is not the master";
  } else if (const wire::Spawn* object = FindObject(snapshot.view); !object) {
    return nullptr;  // Snapshots overtake the making of their object and trail its end.
  } else if (!Owns(from, *object)) {
    return "the state of an object that it does not own";
  }
  snapshot.sender = from.player.id;
  // Unreliable delivery suits state that the next snapshot replaces anyway.
  Broadcast(wire::EncodeEvent(std::move(snapshot)), &from, Delivery::Unreliable);
  return nullptr;
}

const wire::Spawn* Room::FindObject(ViewId view) const {
  const auto found = std::ranges::find(objects_, view, &wire::Spawn::view);
  return found == objects_.end() ? nullptr : &*found;
}

bool Room::Owns(const Session& member, const wire::Spawn& object) const {
  // Ownership of a room object follows whoever is master at the moment, so a change of master
  // needs no update of the objects.
  return object.roomOwned ? IsMaster(member) : CreatorOf(object.view) == member.player.id;
}

void Room::Erase(ViewId view) {
  std::erase_if(objects_, [view](const wire::Spawn& object) { return object.view == view; });
  // Gives the bytes back while the calls still exist to be measured. A sender need not own the
  // object and may have left; then only the room's total shrinks.
  for (const BufferedCall& call : buffer_) {
    if (call.view != view) continue;
    bufferedBytes_ -= call.message.size();
    for (Session* member : members_) {
      if (member->player.id == call.sender) member->bufferedBytes -= call.message.size();
    }
  }
  std::erase_if(buffer_, [view](const BufferedCall& call) { return call.view == view; });
}

void Room::Broadcast(ByteView message, const Session* except, Delivery delivery) {
  // With a null exception everybody gets the message, the one who caused it included.
  for (Session* member : members_) {
    if (member != except) member->outbox.Add(message, delivery);
  }
}

}  // namespace zd::relay
