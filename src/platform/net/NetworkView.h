#pragma once

#include <deque>
#include <functional>

#include "platform/net/Call.h"
#include "platform/net/StateStream.h"
#include "platform/scene/Component.h"
#include "protocol/Rooms.h"

namespace zd {

class Network;

namespace wire {
struct Snapshot;
}

/// An object's address in the room: calls reach its copies through it, and its owner streams state to them.
///
/// When the owner destroys the object, every copy goes. Anyone else destroys only its own copy.
class NetworkView final : public Component {
 public:
  /// For the root of a template that Network::Instantiate copies.
  NetworkView() = default;
  /// For an object of the scene: an id from 1 to 999, the same on every client.
  explicit NetworkView(ViewId sceneId) : id_(sceneId) {}

  // These hold from the first Awake on the object.
  ViewId Id() const { return id_; }
  /// Scene views and room objects belong to whoever is master.
  bool IsRoomOwned() const { return roomOwned_; }
  bool IsMine() const;
  /// Null outside a room.
  const RoomPlayer* Owner() const;
  /// The owner's nickname, or "".
  std::string OwnerName() const;

  /// Any member may send any call on any view; the receivers obey only those whom the call's declaration names. The
  /// sender's own handlers run after the sending step. Outside a room nothing happens.
  template <class... Args>
  void Send(const Call<Args...>& call, To to, const std::type_identity_t<Args>&... args) {
    SendEncoded(call.name, to, call.Encode(args...));
  }

  /// Has `handler` take the call while `owner` exists, active or not. It is a function of the call's arguments, with
  /// `const RoomPlayer& sender` after them if it likes, or such a method of `owner`. Register in Awake or Start. A
  /// call that nothing takes is logged as an error. The handler sees only calls from a sender that the declaration
  /// allows, with sound arguments.
  template <class... Args, class Owner, class Handler>
  void On(const Call<Args...>& call, Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      On(call, owner, std::bind_front(handler, &owner));
    } else {
      receivers_.push_back(
          {call.name, call.from, &owner, [this, call, handler](ByteView bytes, const RoomPlayer& sender) mutable {
             const auto args = Call<Args...>::Decode(bytes);
             if (!args) return Verdict::Unfit;
             if constexpr (Call<Args...>::FirstIsViewId()) {
               if (call.aboutItsView && std::get<0>(*args) != id_) return Verdict::AboutAnother;
             }
             if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
               std::apply(handler, *args);
             } else {
               std::apply(handler, std::tuple_cat(*args, std::tie(sender)));
             }
             return Verdict::Taken;
           }});
    }
  }

  /// Adds to the view's state: `view.Stream(*this, [this](StateStream& stream) { stream.Sync(Health); })`. Every copy
  /// must register the same streams in the same order, so do it in Awake.
  void Stream(Component& owner, std::function<void(StateStream&)> sync);

  void Awake() override;
  void Start() override { started_ = true; }
  void OnDestroy() override;

 private:
  friend class Replicator;

  /// What became of a call that arrived.
  enum class Verdict {
    Taken,
    Unfit,         ///< Nothing takes such arguments.
    NotEntitled,   ///< The sender may not send it on this view.
    AboutAnother,  ///< It names a view other than the one it travels on.
  };

  struct Receiver {
    std::string_view name;
    From from;
    Handle<Component> owner;
    std::function<Verdict(ByteView arguments, const RoomPlayer& sender)> take;
  };

  struct Streamer {
    Handle<Component> owner;
    std::function<void(StateStream&)> sync;
  };

  Network& Net() const;
  void SendEncoded(std::string_view name, To to, std::optional<Bytes> arguments);

  /// The object's components are about to start, and may not have registered their handlers yet.
  bool IsStarting() const { return !started_ && IsRunning(); }
  /// Whether a call from `sender` may be obeyed here. `fromMaster` is the relay's word that the sender was master.
  bool MaySend(From from, PlayerId sender, bool fromMaster) const;
  Verdict Dispatch(std::string_view name, ByteView arguments, const RoomPlayer& sender, bool fromMaster);
  /// The state, if it is worth sending now.
  std::optional<Bytes> WriteState(double now);
  void ReadState(const wire::Snapshot& snapshot);

  ViewId id_ = 0;
  bool roomOwned_ = true;
  bool madeHere_ = false;
  bool started_ = false;
  mutable Network* network_ = nullptr;
  std::deque<Receiver> receivers_;  // A handler may register another while it runs.
  std::vector<Streamer> streamers_;

  Bytes sentState_;
  double sentAt_ = 0;
  int timesRepeated_ = 0;
  PlayerId readFrom_ = 0;
  std::uint32_t readTimeMs_ = 0;
};

}  // namespace zd
