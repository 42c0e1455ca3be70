#pragma once

#include "server/relay/Session.h"

namespace zd::relay {

/// Why a request had no effect; null if it had.
using Refusal = const char*;

/// The players of one match, their networked objects and the calls buffered for those who come later.
class Room {
 public:
  Room(std::string name, RoomOptions options) : info_{std::move(name), std::move(options)} {}

  const RoomInfo& Info() const { return info_; }
  std::optional<JoinError> WhyNotJoinable() const;
  bool IsListed() const { return info_.visible && !WhyNotJoinable(); }

  /// Sends the newcomer the room as it stands.
  void Admit(Session& member);
  /// Takes the member's objects away too.
  void Remove(Session& member);
  void AnnounceProfile(const Session& member);
  void SetOpen(bool open);
  void SetVisible(bool visible);

  Refusal Handle(Session& from, wire::Spawn& spawn);
  Refusal Handle(Session& from, wire::Despawn& despawn);
  Refusal Handle(Session& from, wire::Invoke& call);
  Refusal Handle(Session& from, wire::Snapshot& snapshot);

 private:
  struct BufferedCall {
    PlayerId sender;
    ViewId view;
    Bytes message;
  };

  bool IsMaster(const Session& member) const { return &member == members_.front(); }
  const wire::Spawn* FindObject(ViewId view) const;
  bool Owns(const Session& member, const wire::Spawn& object) const;
  void Erase(ViewId view);
  void Broadcast(ByteView message, const Session* except, Delivery delivery = Delivery::Reliable);

  RoomInfo info_;
  std::vector<Session*> members_;     // In order of arrival; the first is the master.
  std::vector<wire::Spawn> objects_;  // In order of creation.
  std::vector<BufferedCall> buffer_;
  std::size_t bufferedBytes_ = 0;
  PlayerId lastPlayer_ = 0;
};

}  // namespace zd::relay
