/*
 * Keeps the friends and requests lists current by polling the web service. A start leads to
 * CheckMyId, which fetches and stores the device's id if there is none, then sets off both polls.
 * Each poll arms its next run only after its reply has been handled, so the interval counts from
 * the reply. Two flags gate the polls, and a tick that finds its flag cleared ends the chain;
 * whoever sets the flag again must also restart the poll.
 */
#include "lobby/friends/FriendsManager.h"

#include "common/Profile.h"
#include "common/WebRequest.h"
#include "lobby/Polling.h"
#include "lobby/friends/FriendRows.h"
#include "lobby/party/LobbyPlayersInLobbyMaster.h"
#include "platform/scene/Client.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

constexpr float kFirstRow = -45, kRowPitch = 105;
constexpr int kRowsThatFit = 7;

// Up to seven rows keep the height of 780; eight make it 106 * 8 = 848.
Vec2 ListSize(int rows) { return {550, rows <= kRowsThatFit ? 780 : 106 * rows}; }

}  // namespace

void FriendsManager::List::Clear() const {
  for (Object* old : content->Children()) old->SetActive(false).Destroy();
  content->Get<AnchoredRect>().size = ListSize(0);
}

Object& FriendsManager::List::AddRow(int index) const {
  Object& added = content->GetScene().Instantiate(row, *content).SetName(fmt::format("Friend {}", index + 1));
  // Index counts from 0: index 2 is named "Friend 3" and sits at -45 - 105 * 2 = -255. Rows must
  // be added in rising order, since the content is sized for index + 1 rows each time.
  added.Get<AnchoredRect>().position = {0, kFirstRow - kRowPitch * index};
  content->Get<AnchoredRect>().size = ListSize(index + 1);
  return added;
}

void FriendsManager::GoooRunFriendManger() {
  // A second start replaces the first, so that however often the lobby is joined there is one chain of each list.
  timers.Cancel("CheckMyId");
  PollAgain(timers, 3, "GooNoww", [this] { GooNoww(); });
}

void FriendsManager::CheckMyId() {
  if (!GetClient().prefs.Has(keys::Myid)) return StartRoutine(GetMyId());
  GetFriends();
  // Starts 2 s after the friends, which sets the first two polls apart.
  PollAgain(timers, 2, "GetRequests", [this] { GetRequests(); });
}

Routine FriendsManager::GetMyId() {
  Client& client = GetClient();
  const WebReply reply = co_await WebRequest(client, web::kGetId).With("id", profile::AccountName(client.prefs)).Send();
  // Without an answer the friends wait for the next start.
  if (reply.Failed()) co_return;
  // The id is kept for good, so an empty reply or some gateway's web page must not pass for one.
  const bool isId = !reply.Says(web::kError) && !reply.Text().empty() && !reply.Says("<");
  // A refused or unusable reply is tried again after 5 s, unlike a failed call, which ends the
  // attempt above.
  if (!isId) co_return PollAgain(timers, 5, "CheckMyId", [this] { CheckMyId(); });
  client.prefs.Set(keys::Myid, reply.Text());
  client.log.Warning("{}", reply.Text());
  CheckMyId();
}

void FriendsManager::GetFriends() {
  if (CanGetFriends) StartRoutine(GetMyFriends());
}

void FriendsManager::GetRequests() {
  if (CanGetRequest) StartRoutine(GetMyRequest());
}

Routine FriendsManager::GetMyFriends() {
  // GetFriends is also called from outside the timer, as when a join request ends. Dropping the
  // armed tick keeps that call from starting a second chain.
  timers.Cancel("GetFriends");
  // Taken before the wait, so the "Joined With You" marks show the party as it stood when the poll
  // was sent.
  const std::vector<std::string> inParty = party->ShownNames();
  const WebReply reply =
      co_await WebRequest(GetClient(), web::kGetFriends).With("id", GetClient().prefs.Get(keys::Myid)).Send();
  // A failed call leaves the old rows up. "Nobody" is turned into an empty reply, which clears the
  // list and brings the heading to "FRIENDS (0/0)".
  if (!reply.Failed()) ShowFriends(reply.Says(web::kNobody) ? WebReply("") : reply, inParty);
  PollAgain(timers, EveryXGetFriendsList, "GetFriends", [this] { GetFriends(); });
}

void FriendsManager::ShowFriends(const WebReply& reply, const std::vector<std::string>& inParty) {
  const auto records = reply.Records(kFriendRecords);
  friends.Clear();
  int shown = 0, online = 0;
  // Two passes put the online friends first and otherwise keep the reply's order: A offline, B
  // online, C offline gives B, A, C and "FRIENDS (1/3)". A record with any other state gets no row
  // and is not counted.
  for (const bool isOnline : {true, false}) {
    for (const std::vector<std::string>& record : records) {
      if (record[2] != (isOnline ? "online" : "offline")) continue;
      friends.AddRow(shown++).Get<NewObjFriende>().SetFriendSetting(record[0], isOnline, record[1],
                                                                    std::ranges::count(inParty, record[0]) > 0);
      online += isOnline;
    }
  }
  CountFriendText->text = FriendsHeading(online, shown);
  ThereOnline->SetActive(online > 0);
}

Routine FriendsManager::GetMyRequest() {
  timers.Cancel("GetRequests");
  const WebReply reply =
      co_await WebRequest(GetClient(), web::kGetRequest).With("id", GetClient().prefs.Get(keys::Myid)).Send();
  if (!reply.Failed()) ShowRequests(reply);
  PollAgain(timers, EveryXGetRequestFriendsList, "GetRequests", [this] { GetRequests(); });
}

void FriendsManager::ShowRequests(const WebReply& reply) {
  requests.Clear();
  // Any answer but "nobody" lights the badges, even one that holds no whole record.
  const bool waiting = !reply.Says(web::kNobody);
  if (waiting) {
    int shown = 0;
    for (const auto& record : reply.Records(kRequestRecords))
      requests.AddRow(shown++).Get<NewObjRequestFriende>().SetFriendSetting(record[0]);
  }
  ThereRequest1->SetActive(waiting);
  ThereRequest2->SetActive(waiting);
}

bool FriendsManager::AnswerRequest(std::string name, bool accept) {
  // One flag both admits a single answer at a time and holds back new polls of the requests until
  // SendAnswer sets it again.
  if (!std::exchange(CanGetRequest, false)) return false;
  StartRoutine(SendAnswer(std::move(name), accept));
  return true;
}

Routine FriendsManager::SendAnswer(std::string name, bool accept) {
  const std::string_view script = accept ? web::kAcceptRequest : web::kRejectRequest;
  // The one who asked is "from" and this device "to", the reverse of SendFriendRequest. The reply
  // is not looked at: the poll that follows shows what the service now holds.
  co_await WebRequest(GetClient(), script).With("from", name).With("to", GetClient().prefs.Get(keys::Myid)).Send();
  CanGetRequest = true;
  GetRequests();
}

void FriendsManager::ButtunAddFriendByName() {
  AddFriendByNameOb->Get<AnchoredRect>().position = Vec2(0);
  AddFriendByNameOb->SetActive(true);
}

void FriendsManager::ShowPage(bool ofFriends) {
  for (const List* list : {&friends, &requests}) {
    // True for the friends list when friends are wanted, and for the requests list when they are
    // not.
    const bool shown = ofFriends == (list == &friends);
    list->page->SetActive(shown);
    list->pressedTab->SetActive(shown);
  }
}

}  // namespace zd
