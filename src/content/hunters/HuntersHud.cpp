/*
 * Builds the parts of the owner's interface that belong to the hunters mode and hands them to the
 * avatar's huntersRounds and huntersEnd, which work them from then on. Most parts start hidden.
 * The timer and circles go on the avatar's existing canvas, while the results get a layer of their
 * own.
 */
#include "content/hunters/HuntersScreens.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/hunters/ForExitorPlayAgain.h"
#include "platform/render/Light.h"
#include "platform/ui/FreesPointer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// The round banners are on layer 10, so the results come out above them.
constexpr int kAboveTheBanners = 11;

/// They fill up from the timer outward; `side` is -1 for its left.
HuntersRounds::Circles AddCircles(Object& parent, float side, Color color) {
  HuntersRounds::Circles circles;
  for (std::size_t i = 0; i < circles.size(); ++i) {
    // Centres lie 84, 126, 168 and so on from the middle, which leaves 6 between circles 36 wide.
    // `side` has to be a float: an int of -1 times the unsigned index would wrap round.
    const Placement where = Around(anchor::kTop, {side * (84 + 42 * i), -44}, Vec2(36));
    Object& socket = kit::Plate(parent, "Socket", where, {theme::kGlass.color, theme::kRound}).Self();
    // Only the circle is hidden, with its icon inside it; the socket stays in view as an empty
    // place.
    circles[i] =
        kit::Plate(socket, "Circle", Stretch(), {color, theme::kRound, 0.8f, 2, kWhite}).Self().SetActive(false);
    kit::Symbol(*circles[i], Icon::Person, Stretch(7));
  }
  return circles;
}

void AddRoundState(HuntersRounds& rounds, Object& layer) {
  Object& dial = kit::Plate(layer, "RoleTimer", Around(anchor::kTop, {0, -44}, {104, 58}), theme::kDisc).Self();
  rounds.TimeCounterHuntersModeObject = kit::Text(dial, "Seconds", Stretch(), "60", {36});
  rounds.NubmerMyTeaminCircle = AddCircles(layer, -1, theme::kBlue);
  rounds.NubmerEnimeisinCircle = AddCircles(layer, 1, theme::kRed);
  // BodyTransform, VisionShow and TicketTime5Sec are all given sounds here.
  rounds.BodyTransform = SoundOf(Sfx::Glider);
  rounds.VisionShow = SoundOf(Sfx::Warning);
  rounds.TicketTime5Sec = SoundOf(Sfx::Ticking);
}

Object& AddVideoButton(Object& buttons, const char* name, Button::Action click) {
  Button& button =
      kit::IconTextButton(buttons, name, Centered({160, 68}), Icon::Play, "+50", std::move(click), theme::kGold);
  return button.Self().SetActive(false);
}

// The buttons keep a reference to `end`, so it must live as long as they can be clicked.
void AddResults(HuntersEnd& end, Object& layer) {
  Object& panel = kit::Panel(layer, "BeforeLobby2Ob", Centered({620, 200}, {0, -120})).SetActive(false);
  panel.Add<FreesPointer>();
  end.BeforeLobby2Ob = panel;
  Object& gains = kit::Row(panel, "Gains", TopStrip(24, 56), 20);
  end.myScoree = kit::Counter(gains, "Coins", Centered({170, 56}), Icon::Coin);
  end.nuKillss = kit::Counter(gains, "Kills", Centered({170, 56}), Icon::Skull);
  Object& buttons = kit::Row(panel, "Buttons", BottomStrip(24, 68));
  kit::TextButton(
      buttons, "Buttonilobby", Centered({170, 68}), "Lobby", [&end] { end.GoLobby2Button(); }, theme::kSlate);
  kit::TextButton(
      buttons, "PlayAgain", Centered({230, 68}), "Play again", [&end] { end.GoPlayAgain2Button(); }, theme::kGreen);
  end.VideoButtonForHunterMode =
      AddVideoButton(buttons, "VideoButtonForHunterMode", [&end] { end.GoVideoShow2Button(); });
}

}  // namespace

void AddHuntersHud(PlayerSettingScriptNow& avatar, Object& root) {
  Object& lamp = root.AddChild("MyLightLamp", {0, 9, -1}).SetActive(false);
  lamp.Add<Light>(Light::Kind::Point, Rgb(0xa8d0ff), 1, 60).important = true;
  avatar.huntersRounds.LightForNormalMode = lamp;
  // The canvas is dereferenced at once, so the avatar's hud must have been filled in before this
  // call.
  AddRoundState(avatar.huntersRounds, *avatar.hud.CanvasTextsAndBloodEffect);
  AddResults(avatar.huntersEnd, kit::Layer(root, "Results", kAboveTheBanners));
}

}  // namespace zd
