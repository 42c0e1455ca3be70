/*
 * Drives widgets as a player would: input events are queued on the client's Input, frames are
 * stepped, and the widgets' values, clicks and screen places are read afterwards. The fixture
 * hangs what Put creates below one canvas or a given parent, where later siblings lie over earlier
 * ones. Screen coordinates run downwards from the top left corner, and the default screen is 1280
 * by 720, so (640, 360) is its centre.
 */
#include <gmock/gmock.h>

#include "platform/ads/Ads.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Offscreen.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragField.h"
#include "platform/ui/FreesPointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Ui.h"

namespace zd {
namespace {

using testing::ElementsAre;

class UiTest : public testing::Test {
 protected:
  UiTest() { canvas.Add<Canvas>(); }

  template <class T>
  T& Put(const Placement& where, Object* parent = nullptr) {
    Object& object = (parent ? *parent : canvas).AddChild("Widget");
    // The rectangle is added before the widget, which thus has its place from the start.
    object.Add<AnchoredRect>(where);
    return object.Add<T>();
  }
  void Step(int frames = 1) {
    while (frames--) client.Tick(0.02f);
  }
  void Tap(const Object& object) {
    input.TouchDown(0, ScreenRect(object).Center());
    input.TouchUp(0, ScreenRect(object).Center());
    // Both ends of the tap arrive before the first frame, which shows the press; the second frame
    // shows it ended.
    Step(2);
  }
  void Strike(InputKey key) {
    input.Press(key);
    input.Release(key);
    Step(2);
  }

  // The members below are taken from the client, so it has to be declared first.
  Client client;
  Input& input = client.Get<Input>();
  Ui& ui = client.Get<Ui>();
  Object& canvas = client.scene.Create("Canvas");
  int clicks = 0;
  const Button::Action count = [this] { ++clicks; };
};

TEST_F(UiTest, AnchorsHoldOnAWiderScreen) {
  client.Get<Screen>().size = {2400, 1080};
  Object& corner = Put<Image>(At(anchor::kBottomRight, {-20, 10}, {100, 40})).Self();
  // A canvas unit is 1080 / 720 = 1.5 pixels here. The right edge is at 2400 - 20 x 1.5 = 2370,
  // the bottom at 1080 - 10 x 1.5 = 1065, and the size is 150 by 60.
  EXPECT_EQ(ScreenRect(corner), (Rect{{2220, 1005}, {2370, 1065}}));
  corner.Get<AnchoredRect>().MoveToScreenPoint({300, 80});
  // The point given to MoveToScreenPoint counts its height from the bottom, unlike ScreenRect:
  // 1080 - 80 = 1000. It is the bottom right corner that lands there, as the widget is anchored by
  // it.
  EXPECT_NEAR(glm::distance(ScreenRect(corner).max, Vec2(300, 1000)), 0, 0.01f);
}

TEST_F(UiTest, HiddenCoveredOrDisabledButtonsAnswerNeitherTapNorKey) {
  auto& button = Put<Button>(Centered({100, 100}));
  button.onClick = count;
  button.key = InputKey::F;
  auto& cover = Put<Image>(Stretch());
  const auto tryBoth = [&] {
    Tap(button.Self());
    Strike(InputKey::F);
    // Returns the clicks of one tap and one key stroke, 2 if both were answered, and clears the
    // count for the next attempt.
    return std::exchange(clicks, 0);
  };
  EXPECT_EQ(tryBoth(), 2);
  cover.blocksPointer = true;
  EXPECT_EQ(tryBoth(), 0);
  // One obstacle is lifted as the next is set, so each zero has a single cause.
  cover.SetEnabled(false);
  button.interactable = false;
  EXPECT_EQ(tryBoth(), 0);
  button.interactable = true;
  button.Self().SetActive(false);
  EXPECT_EQ(tryBoth(), 0);
}

TEST_F(UiTest, ThreeFingersWorkStickLookAndFireAtOnce) {
  auto& look = Put<DragField>(Stretch());
  // The stick is centred 200 right of and 500 below the top left corner, where finger 0 lands. It
  // is put after the look field and so takes that finger from it.
  auto& stick = Put<Joystick>(Around(anchor::kTopLeft, {200, -500}, {200, 200}));
  auto& fire = Put<Button>(Centered({100, 100}));
  input.TouchDown(0, {200, 500});
  input.TouchMove(0, {200, 100});
  input.TouchDown(1, {900, 300});
  input.TouchMove(1, {910, 295});
  input.TouchDown(2, {640, 360});
  input.TouchUp(2, {640, 360});
  Step();
  // The finger went 400 pixels up, far beyond the stick's rim, and the value stops at length 1.
  EXPECT_EQ(stick.value, Vec2(0, 1));
  // Moving from y 300 to 295 is upwards, which the field reports as +5.
  EXPECT_EQ(look.delta, Vec2(10, 5));
  EXPECT_TRUE(fire.Pressed) << "a tap shorter than a frame is still seen";
  stick.Self().SetActive(false);
  Step();
  EXPECT_EQ(stick.value, Vec2(0));
  EXPECT_EQ(look.delta, Vec2(0));
  EXPECT_FALSE(fire.Pressed);
}

TEST_F(UiTest, TheCapturedMouseLooksAndFiresUntilItIsFreed) {
  auto& look = Put<DragField>(Stretch());
  auto& stick = Put<Joystick>(At(anchor::kBottomLeft, {0, 0}, {200, 200}));
  auto& fire = Put<Button>(Centered({100, 100}));
  fire.key = InputKey::MouseLeft;
  // The cursor is captured during this frame, before the mouse moves.
  Step();
  input.MoveMouse({5, 5}, {8, 4});
  for (InputKey key : {InputKey::MouseLeft, InputKey::W, InputKey::D}) input.Press(key);
  Step();
  EXPECT_EQ(look.delta, Vec2(8, -4) * look.mouseGain);
  // W and D together give a diagonal of length 1, not 1.414.
  EXPECT_NEAR(stick.value.x, 0.707f, 0.001f);
  EXPECT_TRUE(fire.Pressed);

  // The button has to come up first, or the press below would not be a new one.
  input.Release(InputKey::MouseLeft);
  Strike(Ui::kFreePointerKey);
  EXPECT_FALSE(input.IsCursorCaptured());
  input.Press(InputKey::MouseLeft);
  Step();
  EXPECT_FALSE(fire.Pressed) << "the click that takes the mouse back is no shot";
  EXPECT_TRUE(input.IsCursorCaptured());
  Put<FreesPointer>(Stretch());
  Step();
  EXPECT_FALSE(input.IsCursorCaptured());
}

TEST_F(UiTest, TheRunKeyRestsTheStickOnlyWhileItHoldsItsButton) {
  auto& stick = Put<Joystick>(At(anchor::kBottomLeft, {0, 0}, {200, 200}));
  auto& run = Put<Button>(Centered({100, 100}));
  stick.runKey = run.key = InputKey::LeftShift;
  for (InputKey key : {InputKey::W, InputKey::LeftShift}) input.Press(key);
  Step();
  // While the run button can answer the shared key, W does not move the stick. Once the button is
  // hidden, the same held keys push it fully forward.
  EXPECT_EQ(stick.value, Vec2(0));
  run.Self().SetActive(false);
  Step();
  EXPECT_EQ(stick.value, Vec2(0, 1));
}

TEST_F(UiTest, TypingGoesToTheFieldAndNotToBoundKeys) {
  auto& field = Put<InputField>(Centered({300, 50}));
  field.characterLimit = 3;
  auto& button = Put<Button>(At(anchor::kTop, {0, 0}, {50, 50}));
  button.onClick = count;
  button.key = InputKey::F;
  Tap(field.Self());
  Strike(InputKey::F);
  input.Type("fж\nяz");
  Strike(InputKey::Backspace);
  // The limit counts letters, not bytes: three characters are kept and Backspace takes the last.
  // In bytes, the two letters left here would already fill the limit of 3, and Backspace would
  // leave one.
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("fж"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DraggingARowScrollsItsListInsteadOfClicking) {
  auto& list = Put<ScrollList>(Centered({200, 200}));
  list.content = Put<Image>(TopStrip(0, 300), &list.Self()).Self().Get<AnchoredRect>();
  auto& row = Put<Button>(Stretch(), &list.content->Self());
  row.onClick = count;
  // The list shows y 260 to 460 while its content reaches down to 560, so this point is on the row
  // but outside the list.
  EXPECT_EQ(ui.ControlAt({640, 500}), nullptr) << "clipped";
  input.TouchDown(0, {640, 440});
  input.TouchMove(0, {640, 280});
  input.TouchUp(0, {640, 280});
  Step(2);
  // The finger moves 160 up, but content of 300 in a view of 200 can scroll by no more than 100.
  EXPECT_EQ(list.content->position.y, 100);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AListOfPlacedRowsScrollsOnlyAsFarAsItsLowestShownRow) {
  auto& list = Put<ScrollList>(Centered({200, 200}));
  list.toLastRow = true;
  list.content = Put<Image>(TopStrip(0, 780), &list.Self()).Self().Get<AnchoredRect>();
  for (float top : {0, 150, 300}) Put<Image>(TopStrip(top, 100), &list.content->Self());
  Step();
  list.ScrollBy(1000);
  // The lowest row ends at 300 + 100 = 400, and 400 - 200 = 200; the content's own height of 780
  // does not count. Without that row the end is 250, and the next frame pulls the position back to
  // 50.
  EXPECT_EQ(list.content->position.y, 200);

  list.content->Self().Children().back()->SetActive(false);
  Step();
  EXPECT_EQ(list.content->position.y, 50);
}

TEST_F(UiTest, DrawsFillsAndMixedScripts) {
  Put<Image>(Stretch()).color = kBlack;
  auto& dial = Put<Image>(At(anchor::kTopLeft, {0, 0}, {200, 200}));
  dial.fill = Image::Fill::Clockwise;
  // 0.625 of a turn is 225 degrees, clockwise from the top. Around the centre (100, 100), the
  // pixels tested below lie at 45, about 194 and about 256 degrees, so the last one shows the
  // black behind.
  dial.fillAmount = 0.625f;
  Put<Label>(Centered({600, 80})).text = "<color=#FF0000>Hello</color> <color=#00FF00>" + DisplayText("سلام");
  const Texture picture = Offscreen().Capture(client);
  EXPECT_EQ(picture.At(150, 50).r, 255);
  EXPECT_EQ(picture.At(80, 180).r, 255);
  EXPECT_EQ(picture.At(20, 120).r, 0);
  for (Color ink : {Rgb(0xFF0000), Rgb(0x00FF00)}) EXPECT_GT(std::ranges::count(picture.pixels, Pack(ink)), 100);
}

TEST_F(UiTest, AVideoRewardsOnceAndOnlyIfWatched) {
  Ads& ads = client.Get<Ads>();
  std::vector<std::string> heard;
  const auto note = [&](const char* event) { return [&heard, event] { heard.push_back(event); }; };
  ads.rewardedVideo.Listen(canvas.Get<Canvas>(), {.failedToLoad = note("failed"),
                                                  .rewarded = note("rewarded"),
                                                  .closed = note("closed"),
                                                  .leftApplication = note("left")});
  // Loading before Initialize is the one failure in the list of events.
  ads.rewardedVideo.Load("unit");
  ads.Initialize("app");
  // 50 frames are one second, too short for the reward; 600 are twelve, and the reward is heard
  // before the close. In the second round the device is already paused, and no second departure is
  // reported.
  for (int frames : {50, 600}) {
    ads.rewardedVideo.Load("unit");
    Step();
    ads.rewardedVideo.Show();
    Step(frames);
    client.Get<Device>().SetPaused(true);
    Tap(*client.scene.Find("CloseAdvert"));
    Step();
  }
  EXPECT_THAT(heard, ElementsAre("failed", "left", "closed", "rewarded", "closed"));
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre());
}

TEST(Device, OpensOnlyWebAddresses) {
  Device device;
  std::vector<std::string> opened;
  // The recorder stands in for the browser. Of the four addresses, the http one contains a line
  // break and is dropped along with the file path and the option.
  device.browser = [&](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"file:///etc/passwd", "--help", "http://a\nb", "https://localhost/x"}) {
    device.OpenAddress(address);
  }
  EXPECT_THAT(opened, ElementsAre("https://localhost/x"));
}

}  // namespace
}  // namespace zd
