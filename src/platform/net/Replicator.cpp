/*
 * Keeps a map from view ids to the objects that carry them, and turns spawns, despawns, calls and
 * snapshots into changes to those objects. The Apply overloads carry out a message on this client,
 * and Create passes its own spawn through the same path once it has been sent. When an object
 * goes, its entry is emptied rather than erased, so until Clear a late call can be told from one
 * on an id never seen here.
 */
#include "platform/net/Replicator.h"

#include "platform/net/Network.h"
#include "platform/scene/Client.h"

namespace zd {

// Null both for an id never registered and for one whose object is gone; Apply for calls searches
// the map itself because it has to tell these apart.
NetworkView* Replicator::Find(ViewId id) const {
  const auto found = views_.find(id);
  return found == views_.end() ? nullptr : found->second.Get();
}

void Replicator::Register(NetworkView& view) {
  if (Find(view.Id())) client_.log.Error("{} takes view id {} from another object", view.Self().Name(), view.Id());
  views_[view.Id()] = &view;
}

void Replicator::Retire(const NetworkView& view) {
  // Does nothing if another view has taken the id, or if a despawn emptied the entry first. The
  // latter keeps a destruction ordered by message from being queued and announced again.
  if (Find(view.Id()) != &view) return;
  views_[view.Id()] = nullptr;
  if (network_.InRoom() && view.IsMine() && !IsSceneView(view.Id())) destroyed_.push_back(view.Id());
}

void Replicator::SendDestructions() {
  // The list is emptied before sending, so each queued id goes out once.
  for (const ViewId id : std::exchange(destroyed_, {})) network_.Send(wire::Despawn{id});
}

std::optional<ViewId> Replicator::NextFreeId() {
  constexpr int kSerials = kViewsPerPlayer - 1;
  for (int tries = 0; tries < kSerials; ++tries) {
    // Serials run from 1 to kSerials and then wrap: if kSerials were 999, 5 is followed by 6 and
    // 999 by 1. Going on from the last serial puts off the reuse of a freed id, to which late
    // messages may still refer.
    lastSerial_ = lastSerial_ % kSerials + 1;
    const ViewId id = network_.LocalPlayer().id * kViewsPerPlayer + lastSerial_;
    if (!Find(id)) return id;
  }
  return std::nullopt;
}

Object* Replicator::Create(std::string_view templateName, Vec3 position, Quat rotation, bool roomOwned) {
  const std::optional<ViewId> id = NextFreeId();
  if (!id) {
    client_.log.Error("No view id is left for {}", templateName);
    return nullptr;
  }
  const wire::Spawn spawn{*id,
                          roomOwned,
                          std::string(templateName),
                          {position.x, position.y, position.z},
                          {rotation.w, rotation.x, rotation.y, rotation.z}};
  // Announced first, since the object may send calls as it wakes.
  return network_.Send(spawn) ? Apply(spawn) : nullptr;
}

Object* Replicator::Apply(const wire::Spawn& spawn) {
  const Template* recipe = client_.GetCatalog().FindTemplate(spawn.templateName);
  // An id still in use is refused, so a spawn cannot push a live object out of the map.
  if (!recipe || spawn.view < kViewsPerPlayer || Find(spawn.view)) {
    client_.log.Error("Cannot make {:?} as view {}", spawn.templateName, spawn.view);
    return nullptr;
  }
  const auto& [x, y, z] = spawn.position;
  const Vec3 position(x, y, z);
  // The order is w, x, y, z, as Create packs it.
  const Quat rotation(spawn.rotation[0], spawn.rotation[1], spawn.rotation[2], spawn.rotation[3]);
  Object* object = nullptr;
  client_.scene.Build([&] {
    object = &client_.scene.Instantiate(*recipe, position, glm::normalize(rotation));
    NetworkView* view = object->Find<NetworkView>();
    if (!view) view = &object->Add<NetworkView>();
    // Must be set before Register, which files the view under its id.
    view->id_ = spawn.view;
    view->roomOwned_ = spawn.roomOwned;
    view->madeHere_ = CreatorOf(spawn.view) == network_.LocalPlayer().id;
    Register(*view);
  });
  return object;
}

void Replicator::Apply(const wire::Despawn& despawn) {
  NetworkView* view = Find(despawn.view);
  if (!view) return;
  // Emptied before Destroy, so that Retire no longer finds the view and sends no despawn of its
  // own.
  views_[despawn.view] = nullptr;
  view->Self().Destroy();
}

void Replicator::Send(const NetworkView& view, wire::Invoke call) {
  if (view.Id() == 0) return client_.log.Error("Call {} on {}, which is not networked", call.name, view.Self().Name());
  if (!network_.InRoom() || !network_.Send(call) || call.to == To::Others) return;
  // The message has already gone out; these fields are filled in for the copy that this client
  // queues for itself, since Apply hands both to Dispatch.
  call.sender = network_.LocalPlayer().id;
  call.fromMaster = network_.IsMasterClient();
  network_.waiting_.emplace_back(std::move(call));
}

bool Replicator::MustWait(const wire::Invoke& call) const {
  const NetworkView* view = Find(call.view);
  // A call on an unknown or vanished view does not wait, which leaves it to Apply to report or
  // drop it.
  return view && view->IsStarting();
}

void Replicator::Apply(const wire::Invoke& call) {
  const auto found = views_.find(call.view);
  if (found == views_.end()) return client_.log.Error("Dropped call {:?} on unknown view {}", call.name, call.view);
  NetworkView* view = found->second.Get();
  if (!view) return;
  const RoomPlayer* member = network_.FindPlayer(call.sender);  // A buffered call outlasts its sender.
  const RoomPlayer sender = member ? *member : RoomPlayer{call.sender};
  switch (view->Dispatch(call.name, call.arguments, sender, call.fromMaster)) {
    case NetworkView::Verdict::Taken: return;
    case NetworkView::Verdict::Unfit:
      return client_.log.Error("Dropped call {:?}: nothing on {} takes it with these arguments", call.name,
                               view->Self().Name());
    case NetworkView::Verdict::NotEntitled:
      return client_.log.Error("Refused call {:?} on {} from player {} {:?}: it is not this sender's to make",
                               call.name, view->Self().Name(), sender.id, sender.nickname);
    case NetworkView::Verdict::AboutAnother:
      return client_.log.Error("Refused call {:?} on {} from player {} {:?}: it names another view", call.name,
                               view->Self().Name(), sender.id, sender.nickname);
  }
}

void Replicator::SendStates(double now) {
  const auto timeMs = static_cast<std::uint32_t>(now * 1000);
  for (const auto& [id, view] : views_) {
    if (!view || !view->IsMine() || view->IsStarting()) continue;
    // A view may return no state, and then nothing is sent for it.
    if (auto state = view->WriteState(now)) network_.Send(wire::Snapshot{0, id, timeMs, std::move(*state)});
  }
}

void Replicator::Apply(const wire::Snapshot& snapshot) {
  NetworkView* view = Find(snapshot.view);
  if (view && !view->IsMine() && !view->IsStarting()) view->ReadState(snapshot);
}

void Replicator::DestroyObjectsOf(PlayerId player) {
  for (const auto& [id, view] : views_) {
    // Apply only empties the entry and erases nothing, so the loop's iterator stays valid.
    // Room-owned objects outlive their creator.
    if (view && !view->IsRoomOwned() && CreatorOf(id) == player) Apply(wire::Despawn{id});
  }
}

void Replicator::Clear() {
  for (const auto& [id, view] : views_) {
    if (!view) continue;
    view->readFrom_ = 0;
    if (!IsSceneView(id)) Apply(wire::Despawn{id});
  }
  // Erased after the loop, as erasing inside it would invalidate the iterator. Scene views that
  // are still alive keep their entries.
  std::erase_if(views_, [](const auto& entry) { return !entry.second; });
  destroyed_.clear();
  lastSerial_ = 0;
}

}  // namespace zd
