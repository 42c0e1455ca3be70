/*
 * Builds the friends window: a tab and a scrolling page each for friends and requests, a dialog
 * for adding by name, and the side button that opens it all. The builders make the objects and
 * store them in the fields of FriendsManager, the row components and AddFriendByName, whose
 * methods the buttons call. Rows are not made here; each list receives a template with the
 * function that builds one. AddFriends returns the manager because the party code needs it.
 */
#include "content/screens/Kit.h"
#include "content/screens/Translations.h"
#include "content/social/SocialScreens.h"
#include "lobby/friends/AddFriendByName.h"
#include "lobby/friends/FriendRows.h"
#include "lobby/friends/FriendsManager.h"
#include "platform/ui/ScrollList.h"

namespace zd::lobby {
namespace {

constexpr Vec2 kRowSize{540, 90};
constexpr Placement kRow = Around(anchor::kTop, Vec2(0), kRowSize);
/// Where the texts of a friend row end: short of its leftmost button, the local delete.
constexpr float kTextsRight = 260;

// Places a button by the gap between its right edge and the row's. In a friend row the options
// button covers 14 to 72 from the right, Join 84 to 184 and the delete 194 to 252, so the texts,
// which stop at 260, keep clear by 8. A wider or additional button means changing kTextsRight too.
Placement RowButton(float fromRight, float width) { return At(anchor::kRight, {-fromRight, 0}, {width, 58}); }

// Builds the part that belongs to FriendRow, with the join action left to the caller. The
// component must already sit on the object, since the root is taken from the row itself. The texts
// start empty.
void BuildFriendRow(FriendRow& row, std::function<void()> join) {
  Object& root = row.Self();
  root.Add<AnchoredRect>(kRow);
  root.Add<Image>(theme::kCard);
  // Three lines, so that the longest place text ("In Lobby - Joined With You") has the width of the name.
  row.TextNamePlayer = kit::Text(root, "Name", Inset(22, 6, kTextsRight, 54), "", theme::Nickname(theme::Left(24)));
  row.IconStatePlayer =
      kit::Plate(root, "Lamp", Around(anchor::kBottomLeft, {29, 43}, Vec2(14)), {kWhite, theme::kRound});
  row.StatePlayer =
      kit::Text(root, "State", At(anchor::kBottomLeft, {44, 32}, {160, 22}), "", theme::Left(18, theme::kMist));
  row.WhereisPlayerText =
      kit::Text(root, "Where", At(anchor::kBottomLeft, {22, 6}, {kRowSize.x - 22 - kTextsRight, 24}), "",
                theme::Left(18, theme::kGold));
  row.ButtonJoin =
      kit::TextButton(root, "ButtonJoin", RowButton(84, 100), "Join", std::move(join), theme::kGreen).Self();
}

void BuildServiceFriendRow(Object& root) {
  auto& row = root.Add<NewObjFriende>();
  // The same object as its base class, to go with the methods named through FriendRow below.
  FriendRow& local = row;
  BuildFriendRow(row, kit::Invoke(row, &NewObjFriende::RequestJoinLobby));
  kit::IconButton(root, "MoreOption", RowButton(14, 58), Icon::More, kit::Invoke(row, &NewObjFriende::MoreOption),
                  InputKey::None, theme::Raised(theme::kSlate));
  row.Tablee = PlayerPopup();
  // The local delete: it strikes the friend from the list kept on the device.
  kit::IconButton(root, "ShowDeleteFriendTable", RowButton(194, 58), Icon::Close,
                  kit::Invoke(local, &FriendRow::ShowDeleteFriendTable), InputKey::None, theme::Raised(theme::kRed));
  // The question covers the row whole: no text of the row shows through it.
  Object& confirm = kit::Panel(root, "DeletePanal", Stretch(), {theme::kNight, theme::kPanel.radius});
  // Ends 170 from the right, as the leftmost of the two buttons reaches 84 + 58 = 142.
  kit::Text(confirm, "Question", Inset(22, 10, 170, 10), "Remove from this device?", theme::Left(24));
  kit::IconButton(confirm, "DeleteFriend", RowButton(84, 58), Icon::Tick, kit::Invoke(local, &FriendRow::DeleteFriend),
                  InputKey::None, theme::Raised(theme::kRed));
  kit::IconButton(confirm, "CancelDeleteFriend", RowButton(14, 58), Icon::Close,
                  kit::Invoke(local, &FriendRow::CancelDeleteFriend), InputKey::None, theme::Raised(theme::kSlate));
  row.DeletePanal = confirm.SetActive(false);
  row.cover = BusyCover(root);
  // Comes last, because it reaches only the labels that exist when it runs.
  Localize(root);
}

void BuildRequestRow(Object& root) {
  root.Add<AnchoredRect>(kRow);
  root.Add<Image>(theme::kCard);
  auto& row = root.Add<NewObjRequestFriende>();
  row.TextNamePlayer = kit::Text(root, "Name", Inset(22, 10, 170, 10), "", theme::Nickname(theme::Left(26)));
  kit::IconButton(root, "ButtonAccept", RowButton(84, 58), Icon::Tick,
                  kit::Invoke(row, &NewObjRequestFriende::AcceptRequest), InputKey::None, theme::Raised(theme::kGreen));
  kit::IconButton(root, "ButtonReject", RowButton(14, 58), Icon::Close,
                  kit::Invoke(row, &NewObjRequestFriende::RejectRequest), InputKey::None, theme::Raised(theme::kRed));
  row.Loading = BusyCover(root);
}

// Adds a hidden dot near one corner of a button. The offset pulls it inwards: a corner coordinate
// of 1 gives (0.5 - 1) * 12 = -6, and 0 gives +6. With a radius of 10 around that point, the dot
// still sticks out by 4 on both sides.
Object& AddBadge(Object& button, Vec2 corner, Color color) {
  return kit::Plate(button, "Badge", Around(corner, (0.5f - corner) * 12.0f, Vec2(20)),
                    {color, theme::kRound, 1, 2, kWhite})
      .Self()
      .SetActive(false);
}

/// Shows a line of advice in place of a list that has no rows.
class EmptyListHint final : public Component {
 public:
  EmptyListHint(Handle<Object> list, Handle<Object> hint) : list_(list), hint_(hint) {}
  // Counts active rows only, so a list whose rows are all hidden shows the hint too. With no
  // children at all, none_of is true, which is the wanted answer.
  void LateUpdate() override { hint_->SetActive(std::ranges::none_of(list_->Children(), &Object::IsActiveSelf)); }

 private:
  Handle<Object> list_, hint_;
};

FriendsManager::List AddList(Object& body, Object& tab, Template row, bool shown, std::string emptyHint) {
  Object& page = kit::Plate(body, "Page", Inset(0, 66, 0, 0), theme::kWell).Self().SetActive(shown);
  Object& hint =
      kit::Text(page, "Empty", Centered({480, 90}), std::move(emptyHint), theme::Paragraph(22, theme::kMist)).Self();
  Object& content = kit::Scroller(page, "List", Stretch(8));
  // Assigns just the Placement part of the AnchoredRect. The list hangs from the top of the page
  // and starts with no size.
  static_cast<Placement&>(content.Get<AnchoredRect>()) = At(anchor::kTop, Vec2(0), Vec2(0));
  // The list is given a height for a taller page than this, so it scrolls only as far as its rows go.
  content.Parent()->Get<ScrollList>().toLastRow = true;
  page.Add<EmptyListHint>(content, hint);
  // Filled by position: template, content, page, tab marker. The marker takes the same flag as the
  // page, so the two agree from the start.
  return {std::move(row), content, page,
          kit::Plate(tab, "Pressed", BottomStrip(4, 5, 16), {theme::kGold, theme::kRound}).Self().SetActive(shown)};
}

Object& AddByNamePanel(Object& windows) {
  Object& root = kit::Group(windows, "AddFriendByName").SetActive(false);
  auto& panel = root.Add<AddFriendByName>();
  const kit::Dialog dialog =
      kit::Modal(root, "Dialog", {560, 236}, "ADD A FRIEND", kit::Invoke(panel, &AddFriendByName::HideMe));
  const Button::Action send = kit::Invoke(panel, &AddFriendByName::AddFriendByN);
  panel.InputT = kit::Field(dialog.body, "FriendName", At(anchor::kTopLeft, Vec2(0), {360, 60}), "Nickname");
  panel.InputT->onSubmit = send;
  kit::TextButton(dialog.body, "AddFriendByN", At(anchor::kTopRight, Vec2(0), {140, 60}), "Send", send, theme::kGreen);
  panel.message = kit::Text(dialog.body, "Message", BottomStrip(0, 30), "", theme::Plain(19, Rgb(0xFF8F80)));
  // Found by name, so it depends on the dialog calling its close button "Close".
  panel.ExitOb = dialog.root.FindChild("Close");
  panel.Cover = BusyCover(*dialog.body.Parent());
  return root;
}

}  // namespace

FriendsManager& AddFriends(const Lobby& lobby, Object& services) {
  Object& windows = lobby.dialogs;
  auto& manager = services.Add<FriendsManager>();
  Object& window = kit::Group(windows, "FriendsWindow").SetActive(false);
  const kit::Dialog dialog = kit::Modal(window, "Dialog", {624, 660}, FriendsHeading(0, 0), kit::Hide(window));
  manager.CountFriendText = dialog.title;

  Object& tabs = kit::Row(dialog.body, "Tabs", TopStrip(0, 56), 10);
  Object& friendsTab = kit::TextButton(tabs, "ShowFriends", Centered({200, 56}), "Friends",
                                       kit::Invoke(manager, &FriendsManager::ButtunShowFriends), theme::kSlate)
                           .Self();
  Object& requestsTab = kit::TextButton(tabs, "ShowRequests", Centered({200, 56}), "Requests",
                                        kit::Invoke(manager, &FriendsManager::ButtunShowRequests), theme::kSlate)
                            .Self();
  manager.AddFriendByNameOb = AddByNamePanel(windows);
  kit::IconTextButton(tabs, "AddByName", Centered({156, 56}), Icon::Plus, "Add",
                      kit::Invoke(manager, &FriendsManager::ButtunAddFriendByName), theme::kGreen);
  // The friends page is built shown and the requests page hidden; both fill the same area, so just
  // one may start visible.
  manager.friends = AddList(dialog.body, friendsTab, {"FriendRow", BuildServiceFriendRow}, true,
                            "No friends yet. Add one by name, or tap a line in the chat.");
  manager.requests =
      AddList(dialog.body, requestsTab, {"RequestRow", BuildRequestRow}, false, "No friend requests yet.");
  manager.requests.content->Add<AcceptorRejectRequest>().FriendsManager = manager;
  manager.friends.content->Add<SortFriendsByState>();

  Object& button = kit::IconButton(lobby.sideButtons, "OpenFriends", Centered(Vec2(68)), Icon::Friends,
                                   kit::Show(window), InputKey::F)
                       .Self();
  manager.ThereOnline = AddBadge(button, anchor::kBottomRight, theme::kGreen);
  manager.ThereRequest1 = AddBadge(button, anchor::kTopRight, theme::kRed);
  manager.ThereRequest2 = AddBadge(requestsTab, anchor::kTopRight, theme::kRed);
  lobby.launcher.startFriends = kit::Invoke(manager, &FriendsManager::GoooRunFriendManger);
  return manager;
}

}  // namespace zd::lobby
