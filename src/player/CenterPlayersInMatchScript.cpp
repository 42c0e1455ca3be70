/*
 * Answers questions about the characters in a match: a head count, team lists, lookups by view id
 * or name, team colours, and whom the camera should follow next. The searches pass over handles
 * that read as empty, so their conditions may use the character unchecked. The head count alone is
 * cached and refreshed by a timer; the other answers are worked out from PlayersMatch at each
 * call.
 */
#include "player/CenterPlayersInMatchScript.h"

#include "common/Tags.h"
#include "match/hud/LightSet.h"
#include "match/hud/SetNamePlayerISaw.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/TakeCamera.h"
#include "player/presentation/ChangeClothesAndOther.h"

namespace zd {
namespace {

// Doubles as the answer for a character without a NetworkView and as the skipped view where no
// particular one is meant.
constexpr ViewId kNoView = 0;

ViewId ViewOf(const Object& character) {
  const auto* view = character.Find<NetworkView>();
  return view ? view->Id() : kNoView;
}

/// One that is leaving the room stands no longer.
bool IsStandingPlayer(const Object& character) {
  // A character without this component does not pass, whatever its tag, so the camera is not
  // handed to it.
  const auto* avatar = character.Find<PlayerSettingScriptNow>();
  return avatar && avatar->Health > 0 && !character.IsDoomed();
}

}  // namespace

void CenterPlayersInMatchScript::Start() {
  // Until the first count has run, GetAllPlayer answers 0.
  timers.Every(3, 3, "SeeNumberAll", [this] { SeeNumberAll(); });
}

void CenterPlayersInMatchScript::SeeNumberAll() {
  alive_ =
      std::ranges::count_if(PlayersMatch, [](const auto& entry) { return entry && tags::IsInMatch(entry->Tag()); });
}

// The pointers are bare and meant for use at once: a handle reads as empty when its character is
// gone, a kept pointer does not.
std::vector<Object*> CenterPlayersInMatchScript::GetGameObjectTeamTag(std::string_view tag) const {
  std::vector<Object*> team;
  for (const Handle<Object>& entry : PlayersMatch) {
    if (entry && entry->Tag() == tag) team.push_back(entry.Get());
  }
  return team;
}

// An id of 0 matches the first character without a NetworkView, because ViewOf gives 0 for it.
Object* CenterPlayersInMatchScript::FindByView(ViewId id) const {
  return FindFirst([id](const Object& entry) { return ViewOf(entry) == id; });
}

// If two characters share a name, the one registered first is found.
Object* CenterPlayersInMatchScript::FindByName(std::string_view name) const {
  return FindFirst([name](const Object& entry) { return entry.Name() == name; });
}

void CenterPlayersInMatchScript::AddToFriendBlue(int team, ViewId ownView) const {
  Colour(team, ownView, &ChangeClothesAndOther::AddToFriendBluee);
}

void CenterPlayersInMatchScript::RemoveFriendBlue(int team, ViewId ownView) const {
  Colour(team, ownView, &ChangeClothesAndOther::RemoveFriendBluee);
}

void CenterPlayersInMatchScript::AddToEnimeisRed(int team) const {
  Colour(team, kNoView, &ChangeClothesAndOther::AddToEnimeisRedd);
}

void CenterPlayersInMatchScript::AddToEnimeisOregnal(int team) const {
  Colour(team, kNoView, &ChangeClothesAndOther::AddToEnimeisOregnall);
}

void CenterPlayersInMatchScript::ShowAnyFriend(std::string_view tag, ViewId skippedView, int mapNumber) const {
  Object* mate = FindFirst([&](const Object& entry) {
    // The solo tag stands for no team, so with it nobody is found and the friend light goes out.
    return entry.Tag() == tag && tag != tags::kSolo && ViewOf(entry) != skippedView && IsStandingPlayer(entry);
  });
  // A scene without the friend light still hands the camera on.
  LightSet* light = GetScene().FindFirst<LightSet>();
  if (!mate) {
    if (light) light->TurnOffLightShowFriend();
    return;
  }
  mate->Get<TakeCamera>().TakeCameraaa(TakeCamera::Next::TeamMate, tag);
  if (light) light->TurnOnLightShowFriend(mate->Name(), mapNumber);
}

void CenterPlayersInMatchScript::ShowAnyPlayer() const {
  Object* player = FindFirst([](const Object& entry) { return tags::IsSquad(entry.Tag()) && IsStandingPlayer(entry); });
  if (!player) return;
  player->Get<TakeCamera>().TakeCameraaa(TakeCamera::Next::AnyPlayer);
  if (auto* caption = GetScene().FindFirst<SetNamePlayerISaw>()) caption->ShowNameFriend(player->Name());
}

Object* CenterPlayersInMatchScript::FindFirst(const std::function<bool(Object&)>& matches) const {
  const auto found = std::ranges::find_if(PlayersMatch, [&](const auto& entry) { return entry && matches(*entry); });
  return found == PlayersMatch.end() ? nullptr : found->Get();
}

// The four public colour methods differ only in the member function passed as paint. With kNoView
// as the skipped view, a member without a NetworkView is left out too.
void CenterPlayersInMatchScript::Colour(int team, ViewId skippedView, void (ChangeClothesAndOther::*paint)()) const {
  for (Object* member : GetGameObjectTeamTag(tags::Squad(team))) {
    auto* clothes = member->Find<ChangeClothesAndOther>();
    if (clothes && ViewOf(*member) != skippedView) (clothes->*paint)();
  }
}

}  // namespace zd
