/*
 * Carries calls and state between the copies of one object. An outgoing call goes encoded to the
 * replicator; an arriving one comes to Dispatch, which checks the sender's right before a handler
 * sees the arguments. State is gathered from the registered streams by WriteState and handed back
 * to them by ReadState, matched by position alone, so the copies must register alike. Both
 * directions remember the last state handled, to save repeats when sending and to drop stale
 * snapshots when reading.
 */
#include "platform/net/NetworkView.h"

#include "platform/net/Network.h"
#include "platform/net/Replicator.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// A state that stands still is repeated, in case it was lost, and from then on only now and then, for late joiners.
constexpr int kPromptRepeats = 3;
constexpr double kRestingSeconds = 0.5;

}  // namespace

Network& NetworkView::Net() const { return *(network_ ? network_ : network_ = &GetClient().Get<Network>()); }

bool NetworkView::IsMine() const { return roomOwned_ ? Net().IsMasterClient() : madeHere_; }

const RoomPlayer* NetworkView::Owner() const { return roomOwned_ ? Net().Master() : Net().FindPlayer(CreatorOf(id_)); }

std::string NetworkView::OwnerName() const {
  const RoomPlayer* owner = Owner();
  return owner ? owner->nickname : "";
}

void NetworkView::Stream(Component& owner, std::function<void(StateStream&)> sync) {
  streamers_.push_back({&owner, std::move(sync)});
}

void NetworkView::Awake() {
  // Only views with a scene id register themselves here.
  if (IsSceneView(id_)) Net().replicator_->Register(*this);
}

void NetworkView::OnDestroy() { Net().replicator_->Retire(*this); }

void NetworkView::SendEncoded(std::string_view name, To to, std::optional<Bytes> arguments) {
  if (!arguments) return GetClient().log.Error("Call {} has an argument that cannot be sent", name);
  Net().replicator_->Send(*this, wire::Invoke{0, id_, to, std::string(name), std::move(*arguments)});
}

bool NetworkView::MaySend(From from, PlayerId sender, bool fromMaster) const {
  switch (from) {
    case From::AnyMember: return true;
    // For room-owned views the relay's word counts, not the current master: the call may have
    // waited in the queue while mastership passed on.
    case From::ViewOwner: return roomOwned_ ? fromMaster : CreatorOf(id_) == sender;
    case From::Master: return fromMaster;
  }
  return false;
}

NetworkView::Verdict NetworkView::Dispatch(std::string_view name, ByteView arguments, const RoomPlayer& sender,
                                           bool fromMaster) {
  Verdict verdict = Verdict::Unfit;
  // The count is fixed first, so a receiver that a handler adds during the round does not get this
  // call. The deque keeps the reference to the running receiver valid meanwhile.
  for (std::size_t i = 0, count = receivers_.size(); i < count; ++i) {
    const Receiver& receiver = receivers_[i];
    if (receiver.name != name || !receiver.owner) continue;
    // Every receiver of one call shares its declaration, so the first to refuse speaks for all.
    if (!MaySend(receiver.from, sender.id, fromMaster)) return Verdict::NotEntitled;
    const Verdict taken = receiver.take(arguments, sender);
    if (taken == Verdict::AboutAnother) return taken;
    // One receiver that takes the call is enough; others that find the arguments unfit do not
    // change the verdict.
    if (taken == Verdict::Taken) verdict = taken;
  }
  return verdict;
}

std::optional<Bytes> NetworkView::WriteState(double now) {
  if (streamers_.empty()) return std::nullopt;
  Bytes state, share;
  for (const Streamer& streamer : streamers_) {
    share.clear();
    wire::Writer writer(share);
    StateStream stream(writer, now);
    if (streamer.owner) streamer.sync(stream);
    if (!stream.Ok()) {
      GetClient().log.Error("The state of {} has a value that cannot be sent", Self().Name());
      share.clear();
    }
    // Each share is put as a unit of its own, even when it is empty because its owner is gone or
    // its value failed. Otherwise the later shares would reach the wrong streams.
    wire::Writer(state).Put(share);
  }
  timesRepeated_ = state == sentState_ ? timesRepeated_ + 1 : 0;
  // At 10 streams a second, a state that changes at 0 s and then rests is sent at 0, 0.1, 0.2 and
  // 0.3 s, and next at about 0.8 s. Any change resets the count and goes out at once.
  if (timesRepeated_ > kPromptRepeats && now - sentAt_ < kRestingSeconds) return std::nullopt;
  sentAt_ = now;
  return sentState_ = std::move(state);
}

void NetworkView::ReadState(const wire::Snapshot& snapshot) {
  const bool first = snapshot.sender != readFrom_;
  // Ownership only ever passes to a later arrival, so an earlier one's snapshot is a straggler.
  if (snapshot.sender < readFrom_ || (!first && snapshot.timeMs <= readTimeMs_)) return;
  readFrom_ = snapshot.sender;
  readTimeMs_ = snapshot.timeMs;

  wire::Reader shares(snapshot.state);
  for (const Streamer& streamer : streamers_) {
    // The share is taken from the snapshot before the owner is checked, so that a stream whose
    // owner is gone still uses up its place.
    wire::Reader reader(shares.Next<ByteView>());
    if (reader.AtEnd() || !streamer.owner) continue;
    StateStream stream(reader, snapshot.timeMs / 1000.0, first);
    streamer.sync(stream);
    // A stream must read its share to the last byte. By now it has already run, so a mismatch is
    // logged but not undone.
    shares.Require(reader.Ok() && reader.AtEnd());
  }
  if (!shares.Ok()) GetClient().log.Error("The state that arrived for {} does not fit its streams", Self().Name());
}

}  // namespace zd
