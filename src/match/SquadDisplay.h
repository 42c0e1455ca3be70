#pragma once

#include <array>
#include <functional>
#include <vector>

#include "common/Tags.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;

/// Shows the owner his squad: a table of names, and over each mate a number and a map arrow in his row's colour.
/// Every 4 s it takes the squad, and then writes the table, the numbers and the arrows one second apart.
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
  void Level2StartShowFriend();
  void Level3StartShowFriend();
  void Level4StartShowFriend();
  void FillTable(const std::vector<Object*>& members);
  /// Calls `mark` with each mate still there and his number, from 1, leaving the owner out.
  void ForEachMate(const std::function<void(Object&, int)>& mark) const;

  std::vector<Handle<Object>> Teamm;  ///< The squad as last taken, in the registry's order.
};

}  // namespace zd
