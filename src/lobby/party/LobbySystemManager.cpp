/*
 * Keeps the player's party up to date by polling a web service and passing the answers to the
 * slots. The role steers it: while that is unknown the dispatcher asks for it, and afterwards
 * hands over to the master's poll or the member's. Those two re-arm the timer after every reply,
 * and an answer that contradicts the role sets it back to unknown. A second chain of timers, begun
 * when the player first becomes a master, fetches requests to join. Opening a page that fills the
 * screen hides the slots but does not stop the polling.
 */
#include "lobby/party/LobbySystemManager.h"

#include "common/KeepAlive.h"
#include "common/Profile.h"
#include "common/WebRequest.h"
#include "frontend/startup/SignUp.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/LobbyViews.h"
#include "lobby/party/LobbyPlayersInLobbyMaster.h"
#include "lobby/party/RequestPanal.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// The timers of the party poll. One of them is armed at a time.
constexpr std::string_view kDispatch = "ManagerEveryThing", kMasterPoll = "CheckLobbyPlayersForMaster",
                           kMemberPoll = "CheckLobbyFriend";

}  // namespace

void LobbySystemManager::GoooRunLobbySystem() {
  PollAfter(1, kDispatch);
  // Cancelled first, so that starting the lobby again leaves one keep-alive timer and not two.
  timers.Cancel("SendUpdate");
  timers.Every(5, 17, "SendUpdate", [this] {
    // Tested at each tick, so the timer may start before the player has a name and simply sends
    // nothing until then.
    if (GetClient().prefs.Has(keys::PlayerName)) SendKeepAlive(GetClient());
  });
}

void LobbySystemManager::PollAfter(float seconds, std::string_view timer) {
  // All three go, whichever is being armed. A request that ends late therefore replaces the
  // waiting poll instead of starting a second cycle beside it.
  for (const std::string_view poll : {kDispatch, kMasterPoll, kMemberPoll}) timers.Cancel(poll);
  // A name other than the two polls falls through to the dispatcher.
  void (LobbySystemManager::*poll)() = timer == kMasterPoll   ? &LobbySystemManager::CheckLobbyPlayersForMaster
                                       : timer == kMemberPoll ? &LobbySystemManager::CheckLobbyFriend
                                                              : &LobbySystemManager::ManagerEveryThing;
  timers.After(seconds, timer, [this, poll] { (this->*poll)(); });
}

void LobbySystemManager::ManagerEveryThing() {
  // The role stays unknown until a reply settles it, so the poll waits for CheckWhereAmI to arm
  // the next timer.
  if (role_ == Role::Unknown) return StartRoutine(CheckWhereAmI());
  role_ == Role::Master ? CheckLobbyPlayersForMaster() : CheckLobbyFriend();
}

// Each asks again for the role, which an accepted request may have changed since the poll was armed.
void LobbySystemManager::CheckLobbyPlayersForMaster() {
  // When the role has changed, the dispatcher picks by the same field and so lands in the other
  // poll. The two cannot bounce back and forth.
  role_ == Role::Master ? StartRoutine(CheckPlayersInMyLobby()) : ManagerEveryThing();
}

void LobbySystemManager::CheckLobbyFriend() {
  role_ == Role::Member ? StartRoutine(CheckPlayersInLobbyFriend()) : ManagerEveryThing();
}

// An account name of Sam and a draw of 4821 give Sam4821. Each call draws again, so callers keep
// the result in a local and store the very name they sent.
std::string LobbySystemManager::ProposePartyName() const {
  return profile::AccountName(GetClient().prefs) + std::to_string(GetClient().random.Int(1000, 49999));
}

Routine LobbySystemManager::CheckWhereAmI() {
  Client& client = GetClient();
  // Ends the cycle without arming a timer. Without a name, polling rests until something outside
  // this routine starts it again.
  if (!client.prefs.Has(keys::PlayerName)) co_return;
  const std::string party = ProposePartyName();
  const WebReply reply = co_await WebRequest(client, web::kCheckIfIAmInLobbyOrCreate)
                             .With("me", profile::AccountName(client.prefs))
                             .With("another", party)
                             .Send();
  if (reply.Failed()) {
    PollAfter(1.5f, kDispatch);
  } else if (reply.Says(web::kNoSign)) {
    client.log.Warning("I don't Have Signin in Database");
    // This arms the dispatcher itself, so the question about the role is put again once the new
    // record has been sent.
    co_await SendNewSignnn();
  } else if (reply.Says(web::kSuccess)) {
    client.log.Warning("I don't Have any Lobby Before and not in and lobby friend");
    client.prefs.Set(keys::MyLobbyName, party);
    BecomeMaster(0.5f);
  } else if (reply.Says(web::kIAmMaster)) {
    // He already leads a party, so the name proposed above is dropped and the stored one stays.
    BecomeMaster(0.5f);
  } else {
    // Whatever is none of the known answers is taken as the name of the master whose party he is
    // in.
    client.prefs.Set(keys::NameMaster, reply.Text());
    role_ = Role::Member;
    PollAfter(0.5f, kDispatch);
  }
}

Routine LobbySystemManager::CreateNewLobbyMasterr() {
  Client& client = GetClient();
  const std::string party = ProposePartyName();
  const WebReply reply = co_await WebRequest(client, web::kCreateNewLobby)
                             .With("me", profile::AccountName(client.prefs))
                             .With("another", party)
                             .Send();
  if (reply.Failed()) PollAfter(5, kDispatch);
  // Any other answer leaves the role and the stored party name as they were.
  if (!reply.Says(web::kSuccess)) co_return;
  client.prefs.Set(keys::MyLobbyName, party);
  BecomeMaster(EveryXGetLobbyPlayersForMaster);
}

Routine LobbySystemManager::SendNewSignnn() {
  const Prefs& prefs = GetClient().prefs;
  co_await SendNewPlayerRecord(GetClient(), prefs.Get(keys::PlayerName), GenderOf(prefs.Get(keys::Gender)).word,
                               prefs.Get(keys::PlayerCharacter));
  // The outcome is not examined here. The next question about the role shows whether the record
  // exists, and leads back here if it does not.
  PollAfter(1.5f, kDispatch);
}

void LobbySystemManager::BecomeMaster(float pollDelay) {
  role_ = Role::Master;
  PollAfter(pollDelay, kDispatch);
  // The flag is never cleared, because CheckRequest re-arms its own timer. Becoming master a
  // second time must not start another chain.
  if (!std::exchange(isReqestRun, true)) timers.After(2, "GetLobbyRequest", [this] { GetLobbyRequest(); });
}

Routine LobbySystemManager::CheckPlayersInMyLobby() {
  const WebReply reply = co_await WebRequest(GetClient(), web::kCheckMyLobbyForMaster)
                             .With("id", profile::AccountName(GetClient().prefs))
                             .Send();
  // A failed request says nothing about the party, so the role is kept and the same poll tries
  // again sooner than usual.
  if (reply.Failed()) co_return PollAfter(2, kMasterPoll);
  if (reply.Says(web::kDoubltic)) {
    role_ = Role::Unknown;
    co_return PollAfter(EveryXGetLobbyPlayersForMaster, kDispatch);
  }
  // Armed before the role is tested, so the return below cannot end the polling. If he is a member
  // by then, this timer passes through the dispatcher to the member's poll.
  PollAfter(EveryXGetLobbyPlayersForMaster, kMasterPoll);
  // He may have joined another party while this was under way.
  if (role_ != Role::Master) co_return;
  auto& slots = Self().Get<LobbyPlayersInLobbyMaster>();
  const std::vector<PartyRecord> members = ReadParty(reply);
  // The list leaves out the master, who has slot 1, so members[0] goes to slot 2.
  for (std::size_t i = 0; i < members.size(); ++i) slots.SetPlayersInMyLobbyMaster(i + 2, members[i]);
  // The slots have their new records, but the figure and the start buttons wait until the page has
  // closed.
  if (IsEntered) co_return;
  // Empty slots arrive as records too, so the size of the list proves nothing: three empty
  // records, or none at all, both mean that he is alone.
  const bool anyMember = !std::ranges::all_of(members, &PartyRecord::IsEmpty);
  MakeRoomForMembers(anyMember);
  anyMember ? slots.IamMasterandthereplayers() : slots.IamMasterLonly();
}

Routine LobbySystemManager::CheckPlayersInLobbyFriend() {
  const Prefs& prefs = GetClient().prefs;
  const WebReply reply = co_await WebRequest(GetClient(), web::kCheckLobbyFriend)
                             .With("id", prefs.Get(keys::PlayerName))
                             .With("master", prefs.Get(keys::NameMaster))
                             .Send();
  if (reply.Failed()) {
    PollAfter(3, kMemberPoll);
  } else if (reply.Says(web::kError)) {
    GetClient().log.Warning("error");
    // Unlike a failed request, this is an answer from the service, so the role is dropped and
    // asked for afresh.
    role_ = Role::Unknown;
    PollAfter(2, kDispatch);
  } else {
    const std::vector<PartyRecord> party = ReadParty(reply);
    // A member's list begins with the master, so party[0] goes to slot 1.
    for (std::size_t i = 0; i < party.size(); ++i)
      Self().Get<LobbyPlayersInLobbyMaster>().SetPlayersInLobbyFriend(i + 1, party[i]);
    PollAfter(EveryXGetLobbyPlayersForMaster, kMemberPoll);
  }
}

Routine LobbySystemManager::CheckRequest() {
  const WebReply reply =
      co_await WebRequest(GetClient(), web::kGetLobbyRequest).With("id", GetClient().prefs.Get(keys::Myid)).Send();
  const std::string asker(reply.Says(web::kNo) ? "" : reply.AfterLead());
  if (!asker.empty()) {
    Click->Play();
    GetClient().log.Warning("{}", asker);
    GetScene().Instantiate(RequsetPanalOb, *WhereReqestPanalGo).Get<RequestPanal>().RequestSetting(asker);
  }
  // The chain goes on whether or not anyone asked. The longer wait, 8 seconds by default, outlasts
  // the 6 after which a panel refuses by itself, so one panel is gone before the next can appear.
  timers.After(asker.empty() ? EveryXGetRequest : EveryXGetRequestIfOneReqin, "GetLobbyRequest",
               [this] { GetLobbyRequest(); });
}

void LobbySystemManager::ChangeCloth(int outfit) {
  WebRequest(GetClient(), web::kChangeClothes)
      .With("me", profile::AccountName(GetClient().prefs))
      .With("num", outfit)
      .Send();
}

// No timer is touched. The poll already armed sees the new role when it fires, and a master's
// request still under way stops before it changes the slots.
void LobbySystemManager::ChangeStatetoLobbyFriend(std::string master) {
  GetClient().prefs.Set(keys::NameMaster, std::move(master));
  Click->Play();
  role_ = Role::Member;
}

void LobbySystemManager::IEntered() {
  IsEntered = true;
  if (role_ != Role::Master) ShowRealPlayerLobbyyy();
  AllPlayersLobbyOb->SetActive(false);
  AllPlayersNames->SetActive(false);
  MakeRoomForMembers(false);
}

void LobbySystemManager::IExited() {
  // Must be cleared before the figure is hidden, since HideRealPlayerLobbyyy does nothing while a
  // page is open.
  IsEntered = false;
  // Only a member's own figure stands in a slot. Before the role is known his figure stays, or an unreachable
  // party service would leave the home screen without it.
  if (role_ == Role::Member) HideRealPlayerLobbyyy();
  AllPlayersLobbyOb->SetActive(true);
  AllPlayersNames->SetActive(true);
  // Comes after the slots are switched on, because ShownNames counts characters only while they
  // are in view.
  MakeRoomForMembers(role_ == Role::Master && !Self().Get<LobbyPlayersInLobbyMaster>().ShownNames().empty());
}

void LobbySystemManager::MakeRoomForMembers(bool anyMember) {
  RealPlayerInLobby->Self().SetLocalPosition(anyMember ? lobbyViews::kFigureLeading : lobbyViews::kFigureAlone);
}

void LobbySystemManager::ShowRealPlayerLobbyyy() {
  if (!RealPlayerInLobby->IsShowChar) RealPlayerInLobby->ShowChar();
}

void LobbySystemManager::HideRealPlayerLobbyyy() {
  if (!IsEntered) RealPlayerInLobby->HideChar();
}

}  // namespace zd
