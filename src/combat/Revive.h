#pragma once

#include <string>

#include "combat/TimedAction.h"
#include "player/AvatarPart.h"

namespace zd {

/// Helping a knocked-down team-mate up, and being helped. Each side runs its own clock; the victim's decides.
class Revive : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void Listen();
  void Step();

  /// The owner has entered or left the revive zone of an avatar.
  void Reach(Object& zone);
  void Leave(const Object& zone);
  void HelpFriendButtonPressed();

  TimedAction HelpFriendHurt{8};
  TimedAction HelpFromFriend{7};
  Handle<Object> HelpUIImage;  ///< The revive button.

 private:
  /// The local player's side, if he is the one named.
  Revive* OfLocalPlayer(const std::string& name) const;
  /// Gives up helping, and withdraws the offer to.
  void BreakOff();
  void StandUp();

  Handle<Object> zone_;
  std::string namefriendtohelphim;
};

}  // namespace zd
