/*
 * Builds the popup's tree of objects and hands its widgets to one TableScript, which the action
 * buttons and the dialog's exit call back into. PlayerPopup() only pairs a name with BuildPopup.
 * The script is added first, since the dialog and the buttons need a reference to it.
 */
#include "content/screens/Backdrops.h"
#include "content/screens/Kit.h"
#include "content/screens/Translations.h"
#include "content/social/SocialScreens.h"
#include "lobby/friends/TableScript.h"

namespace zd::lobby {
namespace {

struct ActionButton {
  const char* name;
  const char* caption;
  Icon icon;
  Color color;
};
// In the order of TableScript::Action.
constexpr ActionButton kButtons[] = {
    {"AddFriendOb", "Add friend", Icon::Plus, theme::kGreen},
    {"JoinLobbyOb", "Join party", Icon::Friends, theme::kBlue},
    {"KickPlayerob", "Kick", Icon::Exit, theme::kRed},
    {"Unfriendob", "Unfriend", Icon::Close, theme::kSlate},
    {"BlockFriend", "Block", Icon::Lock, theme::kRed},
    {"ExitFromLobbyFriend", "Leave party", Icon::Exit, theme::kRed},
};

void BuildPopup(Object& root) {
  root.Add<AnchoredRect>(Stretch());
  auto& table = root.Add<TableScript>();
  const kit::Dialog dialog = kit::Modal(root, "Table", {540, 200}, "", kit::Invoke(table, &TableScript::ExitNow));
  table.Name = dialog.title;
  Object& row = kit::Row(dialog.body, "Actions", Stretch());
  for (int action = 0; action < TableScript::kActionCount; ++action) {
    // Position is the only link between a button and its action: kButtons[3], "Unfriend", calls
    // Choose with TableScript::Action(3). The loop runs to kActionCount, so a new action needs an
    // entry here at the same index.
    const ActionButton& look = kButtons[action];
    table.buttons[action] = kit::IconTextButton(
                                row, look.name, Centered({232, 64}), look.icon, look.caption,
                                [&table, action] { table.Choose(TableScript::Action(action)); }, look.color)
                                .Self();
  }
  table.Cover = BusyCover(*dialog.body.Parent());
  Localize(root);
}

}  // namespace

Object& BusyCover(Object& panel) {
  Object& cover = kit::Panel(panel, "Cover", Stretch(), {theme::kNight.WithAlpha(0.75f), theme::kPanel.radius});
  kit::Spinner(cover, Centered(Vec2(52)));
  // The caller receives the cover switched off and has to activate it when a request begins.
  return cover.SetActive(false);
}

Template PlayerPopup() { return {"PlayerPopup", BuildPopup}; }

}  // namespace zd::lobby
