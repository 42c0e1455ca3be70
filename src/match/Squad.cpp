/*
 * Finds the avatar a squad by announcing a tag first and checking the place afterwards. Apply
 * notes who is there and joins; CheckNumberTeam then either settles or clears the tag and searches
 * again 2 s later. The timers StartFindTeam and CheckNumberMyTeam carry this loop, so code that
 * ends or redirects the search cancels both.
 */
#include "match/Squad.h"

#include "common/Keys.h"
#include "match/TeamNumber.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/LocalPlayer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void Squad::SetUp() {
  Client& client = avatar.GetClient();
  // Only a team number of 0 is replaced by the local player's choice; one already set stays.
  if (avatar.Self().Get<TeamNumber>().teamID() == 0) {
    avatar.View().Send(calls::SetTeamID, To::AllBuffered, client.Get<LocalPlayer>().teamwhere);
  }
  // A party from the lobby settles at once, with no check for room.
  if (client.prefs.Has(keys::SquadLobby)) {
    Join(tags::kPartyNumber);
    Settle();
  } else if (client.prefs.Get(keys::ModeGame, "Squad") == "Squad") {
    avatar.timers.After(3, "StartFindTeam", [this] { CheckingForTeam(); });
    JoinFriendPanel->SetActive(true);
  } else {
    PlayAlone();
  }
}

void Squad::ResendMyTagAgain() { avatar.SendLook(calls::MyTAG, TagNumber); }

void Squad::ResendMyTag() {
  ResendMyTagAgain();
  avatar.timers.After(20, "ResendMyTagAgain", [this] { ResendMyTagAgain(); });
}

void Squad::Leave() {
  avatar.timers.Cancel("StartFindTeam");
  avatar.timers.Cancel("CheckNumberMyTeam");
  avatar.Net().SetTeam(Team::None);
  avatar.View().Send(calls::SetTeamID, To::AllBuffered, 0);
  TagNumber = tags::kEliminatedNumber;
  ResendMyTagAgain();
}

void Squad::Join(int number) {
  TagNumber = number;
  MyRealyTeam = tags::Squad(number);
  ResendMyTagAgain();
}

void Squad::PlayAlone() {
  IsModeSquad = false;
  Join(tags::kSoloNumber);
  avatar.squadDisplay.ShowAlone();
}

void Squad::Settle() {
  IRealyInTeam = true;
  avatar.squadDisplay.Start();
}

void Squad::CheckingForTeam() {
  for (int number = 1; number <= tags::kSquadCount; ++number) {
    // The owner is not among the others, so three of them still leave him a place in a squad of
    // four.
    if (OthersIn(number).size() < tags::kSquadSize) return Apply(number, 2);
  }
  PlayAlone();
}

void Squad::Apply(int number, float seconds) {
  // Taken before Join announces the tag, so that those already there rank ahead whatever their
  // view ids are.
  earlier_ = OthersIn(number);
  Join(number);
  avatar.timers.After(seconds, "CheckNumberMyTeam", [this] { CheckNumberTeam(); });
}

void Squad::CheckNumberTeam() {
  // Those who applied together are ranked by their views. If all gave way, they would crowd the next squad for ever.
  const auto ahead = std::ranges::count_if(OthersIn(TagNumber), [this](ViewId other) {
    // With two earlier members, three who apply together with views 5, 7 and 9 find 2, 3 and 4
    // ahead of them: the first two settle and the third gives way.
    return other < avatar.View().Id() || std::ranges::count(earlier_, other) > 0;
  });
  if (ahead < tags::kSquadSize) return Settle();

  if (std::exchange(IsWantJoinWithFrin, false)) {
    avatar.hits.ShowNotice("Friend's Team Is<color=#FF5656FF> Full </color>!");
  }
  // While the tag is empty CheckWin declares nothing; the next Join fills it again.
  MyRealyTeam.clear();
  avatar.timers.After(2, "StartFindTeam", [this] { CheckingForTeam(); });
}

void Squad::IWantJoinWithFrienPlease(std::string_view friendName) {
  const Object* mate = avatar.CenterAllPlayer->FindByName(friendName);
  if (!mate) return avatar.hits.ShowNotice("FRIEND HAS<color=#FF5656FF> EXIT </color>BATTLE");
  for (int number = tags::kSoloNumber; number <= tags::kPartyNumber; ++number) {
    if (mate->Tag() != tags::Squad(number)) continue;
    // The friend's squad replaces any that was being looked for or checked.
    avatar.timers.Cancel("StartFindTeam");
    avatar.timers.Cancel("CheckNumberMyTeam");
    // Makes CheckNumberTeam tell the player if this squad is full; an ordinary search moves on
    // without a notice.
    IsWantJoinWithFrin = true;
    Apply(number, 1);
  }
}

void Squad::JoinNamedFriend() {
  const std::string name = std::exchange(FriendName->text, "");
  if (!name.empty()) IWantJoinWithFrienPlease(name);
}

void Squad::Board() { JoinFriendPanel->SetActive(false); }

std::vector<ViewId> Squad::OthersIn(int number) const {
  std::vector<ViewId> others;
  for (const Object* member : avatar.CenterAllPlayer->GetGameObjectTeamTag(tags::Squad(number))) {
    if (member != &avatar.Self()) others.push_back(member->Get<NetworkView>().Id());
  }
  return others;
}

}  // namespace zd
