#pragma once

#include <map>

#include "platform/net/NetworkView.h"
#include "protocol/Messages.h"

namespace zd {

/// The part of Network that keeps a client's views and their objects in step with the room.
class Replicator {
 public:
  Replicator(Client& client, Network& network) : client_(client), network_(network) {}

  NetworkView* Find(ViewId id) const;
  void Register(NetworkView& view);
  /// The view's object is being destroyed here.
  void Retire(const NetworkView& view);

  Object* Create(std::string_view templateName, Vec3 position, Quat rotation, bool roomOwned);
  void Send(const NetworkView& view, wire::Invoke call);
  /// Apart from Retire, because a client that quits destroys its whole scene, and the room objects must outlive that.
  void SendDestructions();
  void SendStates(double now);

  bool MustWait(const wire::Invoke& call) const;
  Object* Apply(const wire::Spawn& spawn);
  void Apply(const wire::Despawn& despawn);
  void Apply(const wire::Invoke& call);
  void Apply(const wire::Snapshot& snapshot);

  void DestroyObjectsOf(PlayerId player);
  /// Destroys every object that came with the room.
  void Clear();

 private:
  std::optional<ViewId> NextFreeId();

  Client& client_;
  Network& network_;
  // An empty handle marks an object that is gone: calls on it may still be under way, and are nobody's fault.
  std::map<ViewId, Handle<NetworkView>> views_;
  std::vector<ViewId> destroyed_;
  int lastSerial_ = 0;
};

}  // namespace zd
