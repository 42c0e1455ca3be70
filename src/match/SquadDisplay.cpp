/*
 * Refreshes the squad display in rounds of four timed steps, each of which starts the timer of the
 * next. Teamm carries the squad through a round and is emptied by the last step, before the next
 * round takes it anew. It holds handles, which each step resolves again because a mate can
 * disappear in between.
 */
#include "match/SquadDisplay.h"

#include "match/hud/ArrowFriendsSc.h"
#include "match/hud/TextWor.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// The copy of `recipe` that hangs over a mate, made on first use.
Object& MarkOver(Object& mate, const Template& recipe, float height) {
  // The lookup relies on a copy carrying this suffix; without a match, each round would hang
  // another mark over the mate.
  if (Object* mark = mate.FindChild(recipe.name + "(Clone)")) return *mark;
  return mate.GetScene().Instantiate(recipe, mate).SetLocalPosition(kUp * height);
}

}  // namespace

void SquadDisplay::Start() {
  // A round timer from an earlier start goes first, or two rounds would share Teamm.
  avatar.timers.Cancel("StartShowFriend");
  avatar.timers.Every(1, 4, "StartShowFriend", [this] { StartShowFriend(); });
}

void SquadDisplay::ShowAlone() { FillTable({&avatar.Self()}); }

void SquadDisplay::StartShowFriend() {
  Teamm.clear();
  for (Object* member : avatar.CenterAllPlayer->GetGameObjectTeamTag(avatar.squad.MyRealyTeam))
    Teamm.emplace_back(member);
  avatar.timers.After(1, "Level2StartShowFriend", [this] { Level2StartShowFriend(); });
}

void SquadDisplay::Level2StartShowFriend() {
  std::vector<Object*> members;
  for (const Handle<Object>& member : Teamm) members.push_back(member.Get());
  // A squad of more than four, which the confirmation is about to break up, leaves the table as it is.
  if (std::ssize(members) <= tags::kSquadSize && !members.empty()) FillTable(members);
  avatar.timers.After(1, "Level3StartShowFriend", [this] { Level3StartShowFriend(); });
}

void SquadDisplay::Level3StartShowFriend() {
  ForEachMate([this](Object& mate, int number) {
    MarkOver(mate, NumberUIFriendObject, 5).Get<TextWor>().WhatNumberwant(avatar.drop.IminPlane ? 0 : number);
  });
  avatar.timers.After(1, "Level4StartShowFriend", [this] { Level4StartShowFriend(); });
}

void SquadDisplay::Level4StartShowFriend() {
  ForEachMate([this](Object& mate, int number) {
    MarkOver(mate, ArrowFriends, 100).Get<ArrowFriendsSc>().WhatNumberwant(number);
  });
  Teamm.clear();
}

void SquadDisplay::FillTable(const std::vector<Object*>& members) {
  for (std::size_t row = 0; row < tableFriends.size(); ++row) {
    const bool shown = row < members.size();
    tableFriends[row]->SetActive(shown);
    // A member who has gone keeps his row and the name last written there, so the rows below do
    // not move up.
    if (shown && members[row]) PlayersFriends[row]->text = DisplayText(members[row]->Name());
  }
}

void SquadDisplay::ForEachMate(const std::function<void(Object&, int)>& mark) const {
  for (int row = 0; row < std::min<int>(Teamm.size(), tags::kSquadSize); ++row) {
    Object* mate = Teamm[row].Get();
    // The number follows the row: if the owner is second of three, his mates get 1 and 3, as in
    // the table.
    if (mate && mate != &avatar.Self()) mark(*mate, row + 1);
  }
}

}  // namespace zd
