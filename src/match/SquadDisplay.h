#pragma once

#include <array>
#include <vector>

#include "common/Tags.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;

/// Shows the owner his squad: a table of names, and over each mate a number and a map arrow in his row's colour.
class SquadDisplay : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// Keeps the display up to date from now on.
  void Start();
  /// A table of one row.
  void ShowAlone();

  // Set by the template.
  std::array<Handle<Object>, tags::kSquadSize> tableFriends;  ///< The rows.
  std::array<Handle<Label>, tags::kSquadSize> PlayersFriends;
  Template NumberUIFriendObject;  ///< With a `TextWor`.
  Template ArrowFriends;          ///< With an `ArrowFriendsSc`.

 private:
  void StartShowFriend();
  void FillTable(const std::vector<Object*>& members);
  /// Gives a mate's marks their number, from 1; 0 hides them.
  void Mark(Object& mate, int number);

  std::vector<Handle<Object>> marked_;
};

}  // namespace zd
