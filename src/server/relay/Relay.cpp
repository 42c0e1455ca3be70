/*
 * Turns what the transport delivers into changes of sessions, realms and rooms, and sends what
 * these cause. Each update takes in the waiting events, tidies up, lets the realms publish and
 * finally sends the outboxes. A packet must pass the budgets, the size limit, the decoding and the
 * rule on hellos before a handler sees its messages. Failing there costs the peer its connection,
 * whereas a handler's refusal is only logged.
 */
#include "server/relay/Relay.h"

#include <fmt/format.h>

namespace zd::relay {
namespace {

constexpr int kEventsPerUpdate = 16384;  // So that a flood cannot keep the relay from sending.
constexpr double kHelloSeconds = 30;     // A client says hello in its next frame, which may follow a scene load.
constexpr int kRefusalsLogged = 8;       // For each session.

constexpr Refusal kNotInRoom = "room traffic outside a room";

// In messages of the session's allowance. Requests with long answers cost more.
double CostOf(const wire::Request& request) {
  constexpr double kLongAnswer = 250;
  const bool costly = std::holds_alternative<wire::EnterRoom>(request) ||
                      std::holds_alternative<wire::JoinLobby>(request) ||
                      std::holds_alternative<wire::FindFriends>(request);
  return costly ? kLongAnswer : 1;
}

// Hello comes first, once, and in our version.
bool IsInOrder(const Session& session, const wire::Request& request) {
  // Until the hello the realm is null, and nothing but a hello in the right version passes;
  // afterwards everything but a hello does. The other handlers can therefore use session.realm
  // without a test.
  const auto* hello = std::get_if<wire::Hello>(&request);
  return session.realm ? !hello : hello && hello->version == wire::kVersion;
}

}  // namespace

// Takes the message types without an overload of their own, since an exact overload wins over a
// template. The room then picks its own handler by type.
Refusal Relay::Handle(Session& session, auto& roomTraffic) {
  return session.room ? session.room->Handle(session, roomTraffic) : kNotInRoom;
}

void Relay::Update(double now) {
  now_ = now;
  for (int count = 0; count < kEventsPerUpdate; ++count) {
    const std::optional<TransportEvent> event = transport_->Poll();
    if (!event) break;
    const PeerId peer = event->peer;
    if (event->kind == TransportEvent::Kind::Received) {
      // A peer dropped earlier in this update may still have packets waiting; they find no session
      // and are ignored.
      if (const auto found = sessions_.find(peer); found != sessions_.end()) Receive(found->second, event->packet);
      continue;
    }
    // Serves both ends of a connection. On a new one it clears any session left under the same id,
    // which emplace() would otherwise keep in place of the new one.
    Forget(peer);
    if (event->kind == TransportEvent::Kind::Connected)
      sessions_.emplace(peer, Session{peer, {*transport_, peer}, now});
  }
  Tidy();
  // Has to come before the outboxes are sent, as publishing adds to them, and after Tidy(), which
  // removes the empty realms.
  for (auto& [key, realm] : realms_) realm.Publish(now);
  for (auto& [peer, session] : sessions_) session.outbox.Send();
  transport_->Flush();
}

void Relay::Receive(Session& session, ByteView packet) {
  // Drop() destroys the session, so every use of it here returns at once and the rest of the
  // packet goes unread. Messages handled before the offending one keep their effect.
  if (!session.bytes.Spend(static_cast<double>(packet.size()), now_)) return Drop(session, "too many bytes");
  if (packet.size() > kMaxRequestPacketBytes) return Drop(session, "an oversized packet");
  auto requests = wire::DecodeRequests(packet);
  if (!requests) return Drop(session, "a malformed packet");

  for (wire::Request& request : *requests) {
    if (!session.messages.Spend(CostOf(request), now_)) return Drop(session, "too many messages");
    if (!IsInOrder(session, request)) return Drop(session, "a missing, repeated or outdated hello");
    const Refusal refusal = std::visit([&](auto& message) { return Handle(session, message); }, request);
    // Later refusals still hold but go unlogged, so that one peer cannot fill the log.
    if (refusal && session.refusals < kRefusalsLogged) {
      ++session.refusals;
      log_(fmt::format("Peer {} sent {}", session.peer, refusal));
    }
  }
}

void Relay::Drop(Session& session, std::string_view reason) {
  log_(fmt::format("Dropped peer {} for {}", session.peer, reason));
  transport_->Close(session.peer);
  // Comes last because it ends the life of `session`.
  Forget(session.peer);
}

void Relay::Forget(PeerId peer) {
  // Extracting takes the entry out of the map without moving the session, so the pointers held by
  // realm and room stay good until Remove() has cleared them. The session dies with the node at
  // the end. An unknown peer gives an empty node, and nothing happens.
  auto node = sessions_.extract(peer);
  if (node && node.mapped().realm) node.mapped().realm->Remove(node.mapped());
}

void Relay::Tidy() {
  for (auto next = sessions_.begin(); next != sessions_.end();) {
    // The iterator moves on before Drop() can erase the entry; erasing from a map leaves the other
    // iterators valid.
    Session& session = next++->second;
    if (!session.realm && now_ - session.connectedAt > kHelloSeconds) Drop(session, "saying nothing");
  }
  std::erase_if(realms_, [](const auto& entry) { return entry.second.IsEmpty(); });
}

Refusal Relay::Handle(Session& session, wire::Hello& hello) {
  session.player.nickname = std::move(hello.nickname);
  // The first hello for a pair of region and version makes its realm. Map entries keep their
  // address, so the pointer that Add() stores outlasts the arrival of other realms.
  realms_[{hello.region, hello.gameVersion}].Add(session);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::SetProfile& profile) {
  session.player.nickname = std::move(profile.nickname);
  session.player.team = profile.team;
  // A team set outside a room does not carry over, because Room::Admit() resets it.
  if (session.room) session.room->AnnounceProfile(session);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::JoinLobby&) {
  if (session.room) return "a request for the lobby from within a room";
  session.realm->JoinLobby(session);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::EnterRoom& request) {
  if (session.room) return "a request for a second room";
  session.realm->Enter(session, request);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::LeaveRoom&) {
  if (!session.room) return kNotInRoom;
  session.realm->Leave(session);
  // The session is no longer a member when the room announces the departure, so it needs this
  // answer of its own.
  session.Send(wire::RoomLeft{});
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::SetRoomOpen& request) {
  if (!session.room) return kNotInRoom;
  session.room->SetOpen(request.open);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::SetRoomVisible& request) {
  if (!session.room) return kNotInRoom;
  session.room->SetVisible(request.visible);
  return nullptr;
}

Refusal Relay::Handle(Session& session, wire::FindFriends& request) {
  session.Send(session.realm->FindFriends(request.names));
  return nullptr;
}

}  // namespace zd::relay
