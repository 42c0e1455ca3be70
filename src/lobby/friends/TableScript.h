#pragma once

#include <array>

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class Label;
class WebCall;

/// The popup with what can be done about one player. It closes when the chosen action is done, whatever came of it.
class TableScript final : public Component {
 public:
  enum Action { AddFriend, JoinLobby, KickPlayer, UnFriend, BlockFriendd, ExitFormLobby, kActionCount };

  /// Makes a copy of the popup under the object tagged "WhereNotich". Follow with one of the three below.
  static TableScript& Open(Scene& scene, const Template& popup);
  void WhatisTybeLobby(std::string name, bool viewerIsMaster, bool isViewer);
  void FriendMoreOption(std::string name) { Offer(std::move(name), {UnFriend, BlockFriendd}); }
  void PersonFromChat(std::string name) { Offer(std::move(name), {AddFriend, JoinLobby}); }

  /// An action's button: it goes out 1 s later, behind the cover.
  void Choose(Action action);
  void ExitNow();

  Handle<Label> Name;
  std::array<Handle<Object>, kActionCount> buttons;
  Handle<Object> Cover;

 private:
  void Offer(std::string name, std::initializer_list<Action> actions);
  Routine AwaitIdThenArm(Action action);
  void Fire(Action action);
  Routine CarryOut(Action action);
  WebCall Send(Action action) const;

  std::string namestring;
};

}  // namespace zd
