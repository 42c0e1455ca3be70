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
  if (Object* mark = mate.FindChild(recipe.name + "(Clone)")) return *mark;
  return mate.GetScene().Instantiate(recipe, mate).SetLocalPosition(kUp * height);
}

}  // namespace

void SquadDisplay::Start() {
  avatar.timers.Cancel("StartShowFriend");
  avatar.timers.Every(1, 4, "StartShowFriend", [this] { StartShowFriend(); });
}

void SquadDisplay::ShowAlone() { FillTable({&avatar.Self()}); }

void SquadDisplay::StartShowFriend() {
  std::vector<Object*> members = avatar.CenterAllPlayer->GetGameObjectTeamTag(avatar.squad.MyRealyTeam);
  if (members.size() > tags::kSquadSize) members.resize(tags::kSquadSize);
  if (!members.empty()) FillTable(members);

  for (const Handle<Object>& former : std::exchange(marked_, {})) {
    if (former) Mark(*former, 0);
  }
  for (std::size_t row = 0; row < members.size(); ++row) {
    if (members[row] == &avatar.Self()) continue;
    Mark(*members[row], row + 1);
    marked_.emplace_back(members[row]);
  }
}

void SquadDisplay::FillTable(const std::vector<Object*>& members) {
  for (std::size_t row = 0; row < tableFriends.size(); ++row) {
    tableFriends[row]->SetActive(row < members.size());
    if (row < members.size()) PlayersFriends[row]->text = DisplayText(members[row]->Name());
  }
}

void SquadDisplay::Mark(Object& mate, int number) {
  MarkOver(mate, NumberUIFriendObject, 5).Get<TextWor>().WhatNumberwant(avatar.drop.IminPlane ? 0 : number);
  MarkOver(mate, ArrowFriends, 100).Get<ArrowFriendsSc>().WhatNumberwant(number);
}

}  // namespace zd
