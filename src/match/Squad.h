#pragma once

#include <vector>

#include "common/Tags.h"
#include "platform/net/NetworkView.h"
#include "platform/ui/InputField.h"
#include "player/AvatarPart.h"

namespace zd {

/// Who the player's team-mates are. Each owner picks the first squad with room and checks a little later that it has
/// not overflowed; a squad is no more than the tag that its members announce.
class Squad : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void SetUp();
  /// Tells every client the avatar's tag.
  void ResendMyTagAgain();
  /// The same, and once more after a while.
  void ResendMyTag();
  /// Asks for a place in the squad of the avatar of that name.
  void IWantJoinWithFrienPlease(std::string_view friendName);
  /// The same for the name typed into `FriendName`.
  void JoinNamedFriend();
  /// Squads are settled by then: the way to join a friend closes.
  void Board();
  /// Takes an eliminated player out of his squad and out of the alive count.
  void Leave();

  bool IsModeSquad = true;
  bool IRealyInTeam = false;                ///< The place in the squad is confirmed.
  int TagNumber = tags::kEliminatedNumber;  ///< The squad number that `MyTAG` carries.
  std::string MyRealyTeam;                  ///< The squad's tag, which outlasts elimination.

  // Set by the template.
  Handle<Object> JoinFriendPanel;  ///< Shown to a player who looks for a squad, until boarding.
  Handle<InputField> FriendName;

 private:
  void Join(int number);
  void PlayAlone();
  void Settle();
  void CheckingForTeam();
  /// Takes a place for now, and has it checked after `seconds`.
  void Apply(int number, float seconds);
  void CheckNumberTeam();
  /// The other avatars that carry a squad's tag.
  std::vector<ViewId> OthersIn(int number) const;

  std::vector<ViewId> earlier_;  ///< Those who were in the squad when the player applied.
  bool IsWantJoinWithFrin = false;
};

}  // namespace zd
