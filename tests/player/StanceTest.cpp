/*
 * Plays one avatar in a running match through the buttons, stick and drags of its screen, and
 * measures how its stance changes the view, turning, walking, jumping and zip line rides. A
 * typical test brings the avatar into a stance, lets the rig run until movement or smoothing has
 * settled, then compares positions or angles over a known number of seconds with a formula.
 * Stances carry over from one case of a table to the next, so the order of the cases matters.
 * Expected values with a tolerance allow for whole frames and easing.
 */
#include <gtest/gtest.h>

#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/ui/DragField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Ui.h"
#include "player/AnPlayer.h"
#include "player/JoystickSett.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CubeForCamera.h"
#include "player/presentation/ChangeClothesAndOther.h"

namespace zd {
namespace {

/// One player landed on the street, with empty hands.
struct Stances : testing::Test {
  // The button toggles the axe, so this press puts it away; the walking test takes it up again
  // with the same button.
  Stances() { Press(rig, me, "AxeButton"); }

  /// Where the view is over the avatar, across and up: the anchor's place, and the camera's behind it.
  std::pair<Vec2, Vec2> View() const {
    // The anchor is a child of the avatar, so its local position is already relative to him; the
    // camera has to be brought into his frame first.
    const Vec3 anchor = avatar.camerawork->Self().LocalPosition();
    const Vec3 camera = avatar.Self().InverseTransformPoint(avatar.CameraOregnal->Position());
    // The follow height changes with the pitch and is taken off, so both points can be compared
    // with the same pair of numbers.
    const float height = avatar.CameraOregnal->Get<CameraFollow>().height;
    return {Vec2(anchor), {camera.x, camera.y - height}};
  }

  // The match is started while these members are initialised, in this order, before the
  // constructor presses its button.
  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *StartSkirmish(rig, 1).front();
  PlayerSettingScriptNow& avatar = me.Avatar();
};

TEST_F(Stances, EachStanceAndAKnockDownHoldTheViewAtTheirOwnHeightAndSide) {
  struct Case {
    const char* step;
    std::function<void()> act;
    int state;
    Vec2 view;
  };
  const Case cases[] = {
      {"crouch", [&] { me.Tap("State1UI"); }, AnimationState::kCrouching, {1.2f, 3.2f}},
      {"lie down", [&] { me.Tap("State2UI"); }, AnimationState::kProne, {1.2f, 3.2f}},
      {"stand up", [&] { me.Tap("State2UI"); }, AnimationState::kUnarmed, {1.2f, 3.95f}},
      {"knocked down", [&] { avatar.Health = -0.1f; }, AnimationState::kUnarmed, {0, 3.95f}},
  };
  // Each case begins where the last one ended: the second tap on State2UI stands the avatar up
  // again, and he is knocked down from standing, by a health below zero.
  for (const Case& c : cases) {
    c.act();
    rig.Run(1.1);
    // A second look one second later shows that the view stays there and was not just passing
    // through.
    for (int second = 0; second < 2; ++second) {
      const auto [anchor, camera] = View();
      EXPECT_NEAR(glm::distance(anchor, c.view), 0, 1e-4f) << c.step << " " << anchor.x << ", " << anchor.y;
      EXPECT_NEAR(glm::distance(camera, c.view), 0, 0.05f) << c.step << " " << camera.x << ", " << camera.y;
      // Since the landing the camera trails 4.58 units behind the anchor.
      const Vec3 behind = avatar.CameraOregnal->Position() - avatar.camerawork->Self().Position();
      EXPECT_NEAR(glm::length(Flat(behind)), 4.58f, 0.01f) << c.step;
      rig.Run(1);
    }
    EXPECT_EQ(avatar.animator->GetInteger("State"), c.state) << c.step;
  }
}

TEST_F(Stances, AGunPutAwayForAGrenadeIsNotInHandWhenThePlayerStandsUpAgain) {
  Give(me, {"7.62mm", "AKM", "Grenade"});
  if (!avatar.inventory.DrawnGun()) Press(rig, me, "Slot1");
  ASSERT_TRUE(avatar.inventory.DrawnGun());
  const int grenades = avatar.inventory.GrendleCounter;
  Press(rig, me, "ImageGrendle");
  me.Hold("Grendlejoystick");
  rig.Run(1);
  me.LetGo("Grendlejoystick");
  rig.Run(1);
  ASSERT_EQ(avatar.inventory.GrendleCounter, grenades - 1);
  // Two presses crouch him and stand him up again, the moment at which a gun would return to his
  // hands.
  Press(rig, me, "State1UI");
  Press(rig, me, "State1UI");
  EXPECT_EQ(avatar.animator->GetInteger("State"), AnimationState::kUnarmed);
  EXPECT_TRUE(me.CanPress("handjoystick"));
}

TEST_F(Stances, AZipLineCarriesThePlayerAtTwentyFiveUnitsASecondAndHeCannotSprintOnIt) {
  const Vec3 start = OnStreet(0, 5) + kUp * 10.0f, end = start + Vec3(30, 0, 40);
  avatar.stance.StartZipLine(start, end);
  rig.Run(0.5);
  me.Tap("SpeeedButton");
  rig.Run(1.4);
  EXPECT_FALSE(avatar.stance.IsSpeeeeedMoving);
  EXPECT_TRUE(avatar.stance.IsZipLineMode);
  // The line is 50 units long (30, 40, 50), a ride of 2 s. After 1.9 s he should be 47.5 units
  // along; the tolerance is little more than the 0.5 units of one frame. The next 0.2 s take him
  // past the end.
  EXPECT_NEAR(glm::distance(me.Position(), start), 1.9f * 25, 0.6f);
  rig.Run(0.2);
  EXPECT_FALSE(avatar.stance.IsZipLineMode);
  EXPECT_FALSE(avatar.Self().Get<ChangeClothesAndOther>().ZipLineMagnatic->IsActive());
}

TEST_F(Stances, OneWhoFallsOutOfTheWorldIsPutBackAboveIt) {
  struct Case {
    float height;
    bool rescued;
  };
  for (const Case c : {Case{-600, false}, {-600.01f, true}}) {
    const Vec3 below = OnStreet(0, 5) * Vec3(1, 0, 1) + kUp * c.height;
    me.Place(below);
    // Called directly, with no frame in between, so falling cannot move him and the exact
    // comparison holds. Exactly -600 is still within the world.
    avatar.stance.CheckIfIFailDown();
    // The rescue keeps x, sets the height to 40 and moves him 50 along z.
    EXPECT_EQ(me.Position() == Vec3(below.x, 40, below.z + 50), c.rescued) << c.height;
  }
}

TEST_F(Stances, AJumpFromACrouchOnlyStandsUpAndTheNextRisesAboutFiveUnitsOnePointFourSecondsLater) {
  me.Tap("State1UI");
  rig.Run(0.5);
  ASSERT_TRUE(avatar.stance.IsCroshing());
  const float ground = me.Position().y;
  me.Hold("JumpPlayerinEarthButton1");
  ASSERT_TRUE(rig.RunUntil([&] { return avatar.stance.IsStanding(); }, 0.5));
  const double stoodUpAt = rig.Now();
  // A rise of 0.2 counts as having left the ground. The button stays held from the crouch on, so
  // the same hold first stands him up and then makes him jump.
  ASSERT_TRUE(rig.RunUntil([&] { return me.Position().y > ground + 0.2f; }, 2));
  EXPECT_NEAR(rig.Now() - stoodUpAt, 1.4, 0.06);
  me.LetGo("JumpPlayerinEarthButton1");
  float peak = ground;
  for (int frame = 0; frame < 100; ++frame) {
    rig.Run(Rig::kFrameSeconds);
    peak = std::max(peak, me.Position().y);
  }
  // Up at 17 units a second against a fall of 30 a second each second.
  EXPECT_NEAR(peak - ground, 17 * 17 / (2 * 30.0f), 0.4f);
}

TEST_F(Stances, ADragTurnsByTheSensitivityLessForASlowDragAndAThirdThroughTheScope) {
  Give(me, {"9mm", "UMP9", "Scope6"});
  Press(rig, me, "Slot1");
  avatar.AnimPlayer->SenLeftRight = 15;
  // How far the avatar turns in a second of a steady drag, once the smoothing has caught up.
  const auto turnInASecond = [&](float pixelsPerFrame) {
    me.Swipe({pixelsPerFrame, 0});
    rig.Run(0.3);
    const float before = ToEuler(avatar.Self().Rotation()).y;
    rig.Run(1);
    // DeltaAngle takes the shorter way round, so passing 360 does no harm; the largest turn here,
    // 120 degrees, stays under the 180 at which the direction would become ambiguous.
    const float turned = DeltaAngle(before, ToEuler(avatar.Self().Rotation()).y);
    me.Rest();
    rig.Run(0.5);
    return turned;
  };
  struct Case {
    float pixelsPerFrame;
    bool scoped;
    float degrees;
  };
  // Pixels a frame times sensitivity gives degrees a second: 8 x 15 = 120. At 3 pixels the factor
  // drops to 0.7 of 15, at 4 it does not. Through the scope it is 0.3 of 15 for slow and fast
  // drags alike.
  const Case cases[] = {{8, false, 8 * 15},   {4, false, 4 * 15},  {3, false, 3 * 10.5f}, {-3, false, -3 * 10.5f},
                        {-8, false, -8 * 15}, {8, true, 8 * 4.5f}, {3, true, 3 * 4.5f}};
  for (const Case& c : cases) {
    if (avatar.stance.DisplayScope != c.scoped) Press(rig, me, "ScopeUI");
    ASSERT_EQ(avatar.stance.DisplayScope, c.scoped);
    EXPECT_NEAR(turnInASecond(c.pixelsPerFrame), c.degrees, 0.5f) << c.pixelsPerFrame << (c.scoped ? " scoped" : "");
  }
}

TEST_F(Stances, AFlickTurnsNoFurtherThanEighteenPixelsAFrameToTheRightOrNineteenToTheLeft) {
  Give(me, {"9mm", "UMP9"});
  Press(rig, me, "Slot1");
  avatar.AnimPlayer->SenLeftRight = 15;
  const DragField& field = *avatar.Self().Get<JoystickSett>().TouchField;
  const Rect area = ScreenRect(field.Self());
  // A finger of its own, quicker than the scripted player's.
  constexpr int kFinger = 9, kFrames = 20;
  const auto turnOfAFlick = [&](float pixelsPerFrame) {
    // Starts half the drag before the middle, 300 pixels for 30 a frame, so the sweep is centred
    // on the field.
    Vec2 finger = area.min + area.Size() * Vec2(0.5f, 0.4f) - Vec2(pixelsPerFrame * kFrames / 2, 0);
    // NAN fails the comparison below, so a finger that would land on another control cannot pass
    // as a turn.
    if (me.client.Get<Ui>().ControlAt(finger) != &field) return NAN;
    Input& input = me.client.Get<Input>();
    input.TouchDown(kFinger, finger);
    float turned = 0;
    const auto step = [&] {
      const float before = ToEuler(avatar.Self().Rotation()).y;
      rig.Run(Rig::kFrameSeconds);
      // Adding up frame by frame keeps the total right even if it should exceed 180 degrees.
      turned += DeltaAngle(before, ToEuler(avatar.Self().Rotation()).y);
    };
    // The touch gets a frame of its own before it starts to move.
    step();
    for (int frame = 0; frame < kFrames; ++frame) {
      finger.x += pixelsPerFrame;
      input.TouchMove(kFinger, finger);
      step();
    }
    input.TouchUp(kFinger, finger);
    // The turn goes on a little after the finger stops, until it has given all that the drag asked for.
    for (int frame = 0; frame < 50; ++frame) step();
    return turned;
  };
  for (const auto& [pixelsPerFrame, counted] : {std::pair(30.0f, 18.0f), {-30.0f, -19.0f}}) {
    // The 20 moves last 0.4 s, so 18 x 0.4 x 15 = 108 degrees to the right and 114 to the left;
    // uncapped, 30 pixels would give 180.
    EXPECT_NEAR(turnOfAFlick(pixelsPerFrame), counted * kFrames * Rig::kFrameSeconds * 15, 1) << pixelsPerFrame;
  }
}

TEST_F(Stances, TheViewTiltsByTheDragWithinItsStancesBoundsAndTheCameraRisesWithIt) {
  const auto cameraRise = [&] { return avatar.CameraOregnal->Position().y - avatar.camerawork->Self().Position().y; };
  // The camera stands a tenth of the pitch over its anchor, or a twentieth lying down.
  struct Case {
    const char* stance;
    float pixelsPerFrame;
    float pitch, rise;
  };
  const Case cases[] = {
      {"standing", 20, -22, -2.2f}, {"standing", -20, 40, 4}, {"prone", 20, -18, -0.9f}, {"prone", -20, 28, 1.4f}};
  for (const Case& c : cases) {
    if (avatar.stance.IsProno() != (c.stance == std::string_view("prone"))) Press(rig, me, "State2UI");
    me.Swipe({0, c.pixelsPerFrame});
    rig.Run(4);
    // Four seconds are enough to run into the bound, where the pitch is held exactly, so no
    // tolerance is needed. Dragging up lowers the pitch, dragging down raises it.
    EXPECT_EQ(avatar.AnimPlayer->rotX, c.pitch) << c.stance << " " << c.pixelsPerFrame;
    EXPECT_NEAR(cameraRise(), c.rise, 0.02f) << c.stance << " " << c.pixelsPerFrame;
    me.Rest();
    rig.Run(0.2);
  }

  // Standing again, a drag down of a pixel a frame: each frame aims the sensitivity (14) times the drag and the
  // frame's time beyond where the view is, and the view eases a tenth of a second towards that.
  Press(rig, me, "State2UI");
  avatar.AnimPlayer->SenUpDown = 14;
  constexpr int kWarmFrames = 15, kFrames = 50;
  float eased = 0, easing = 0, easedBefore = 0;
  // Repeats the easing on its own, with a target 14 x 0.02 = 0.28 degrees ahead in each frame. The
  // first 15 frames are left out here and in the measurement below, so the start of the drag does
  // not count.
  for (int frame = 0; frame < kWarmFrames + kFrames; ++frame) {
    if (frame == kWarmFrames) easedBefore = eased;
    eased = SmoothDamp(eased, eased + 14 * Rig::kFrameSeconds, easing, 0.1f, Rig::kFrameSeconds);
  }
  me.Swipe({0, -1});
  rig.Run(kWarmFrames * Rig::kFrameSeconds);
  const float before = avatar.AnimPlayer->rotX;
  rig.Run(kFrames * Rig::kFrameSeconds);
  EXPECT_NEAR(avatar.AnimPlayer->rotX - before, eased - easedBefore, 0.1f);
  me.Rest();
}

TEST_F(Stances, EachStanceWalksAtItsOwnPaceForwardAndSideways) {
  // The controller runs at 5 units a second in every stance; the stance's own step comes on top.
  struct Case {
    const char* stance;
    std::function<void()> act;
    Vec2 divisors;  // Sideways, forward.
  };
  // The cases build on each other: the third puts the axe away before crouching, and the last
  // stands up from prone before the health drops.
  const Case cases[] = {
      {"standing", [] {}, {14, 8}},
      {"with the axe", [&] { Press(rig, me, "AxeButton"); }, {15, 10}},
      {"crouching", [&] { Press(rig, me, "AxeButton"), me.Tap("State1UI"); }, {18, 15}},
      {"prone", [&] { me.Tap("State2UI"); }, {25, 25}},
      {"knocked down", [&] { me.Tap("State2UI"), avatar.Health = -0.1f; }, {17, 14}},
  };
  for (const Case& c : cases) {
    c.act();
    rig.Run(1.5);
    for (const Vec2 stick : {Vec2(0, 1), Vec2(1, 0)}) {
      // Either way, along the street.
      me.Place(OnStreet(0), stick.y != 0 ? OnStreet(20) : OnStreet(0, 20));
      me.PushStick(stick);
      // Lets the walk reach its full pace before the measured second begins.
      rig.Run(0.3);
      const Vec3 from = me.Position();
      rig.Run(1);
      // The conjugate undoes the avatar's rotation, which turns the distance covered into sideways
      // and forward parts as he sees them.
      const Vec3 step = glm::conjugate(avatar.Self().Rotation()) * (me.Position() - from);
      // Standing, forward: 5 + 45 / 8 = 10.6 units; sideways: 5 + 55 / 14 = 8.9. The zero in the
      // stick makes the other axis expect no movement.
      const Vec2 expected = stick * (5.0f + Vec2(55, 45) / c.divisors);
      EXPECT_NEAR(glm::distance(Vec2(step.x, step.z), expected), 0, 0.15f)
          << c.stance << " " << stick.x << ", " << stick.y << ": " << step.x << ", " << step.z;
      me.Rest();
      rig.Run(0.3);
    }
  }
}

TEST_F(Stances, AStickPushedBeyondAFifthEndsTheSprint) {
  for (const auto& [stick, stillSprinting] :
       {std::pair{Vec2(0.15f, 0), true}, {Vec2(0, -0.15f), true}, {Vec2(0.25f, 0), false}, {Vec2(0, -0.25f), false}}) {
    me.Place(OnStreet(0), OnStreet(20));
    me.Tap("SpeeedButton");
    rig.Run(0.3);
    ASSERT_TRUE(avatar.stance.IsSpeeeeedMoving);
    me.PushStick(stick);
    rig.Run(0.3);
    EXPECT_EQ(avatar.stance.IsSpeeeeedMoving, stillSprinting) << stick.x << ", " << stick.y;
    me.Rest();
    rig.Run(0.2);
    // The button toggles, so it is tapped just where the sprint survived; otherwise the next case
    // would switch it off instead of on.
    if (avatar.stance.IsSpeeeeedMoving) me.Tap("SpeeedButton");
    rig.Run(0.2);
  }
}

TEST_F(Stances, TheCameraCatchesUpWithATurnAndARiseAtEightTimesTheGapASecond) {
  const Object& camera = *avatar.CameraOregnal;
  const auto yawGap = [&] { return DeltaAngle(ToEuler(camera.Rotation()).y, ToEuler(avatar.Self().Rotation()).y); };
  const Vec3 spot = OnStreet(0);
  me.Place(spot, OnStreet(20));
  rig.Run(2);
  // Turned a quarter at once: each 0.02 s frame closes 8 x 0.02 of what is left.
  avatar.Self().Rotate({0, 90, 0});
  rig.Run(5 * Rig::kFrameSeconds);
  // 0.84 to the fifth power is 0.418, so about 37.6 of the 90 degrees should be left after five
  // frames.
  EXPECT_NEAR(std::abs(yawGap()), 90 * std::pow(1 - 8 * 0.02f, 5), 3);

  // Put on a ledge ten units up, the camera rises after him in the same way.
  Scene& scene = me.client.scene;
  scene.Build([&] { scene.Create("Ledge", spot + Vec3(0, 9.5f, 0)).Add<BoxCollider>(Vec3(8, 1, 8)); });
  rig.Run(2);
  // The settled height of the camera over the avatar, from which the lag after the move is
  // measured.
  const float below = camera.Position().y - me.Position().y;
  me.Place(spot + Vec3(0, 10.2f, 0));
  rig.Run(5 * Rig::kFrameSeconds);
  // How far the camera is below the place it will settle at: at first the whole rise of about ten
  // units, after five frames about 4.2.
  const float behind = me.Position().y + below - camera.Position().y;
  EXPECT_NEAR(behind, (me.Position().y - spot.y) * std::pow(1 - 8 * 0.02f, 5), 0.6f);
}

TEST_F(Stances, LyingDownWithTheLauncherPutsItAwaySoStandingUpShowsEmptyHands) {
  Give(me, {"RPG", "RPGGrenade"});
  Press(rig, me, "ImageRPG");
  ASSERT_TRUE(avatar.stance.IsRPG);
  Press(rig, me, "State2UI");
  EXPECT_FALSE(avatar.stance.IsRPG);
  // The hands count as empty already while he lies, not just after he has stood up.
  EXPECT_TRUE(me.CanPress("handjoystick"));
  Press(rig, me, "State2UI");
  EXPECT_EQ(avatar.animator->GetInteger("State"), AnimationState::kUnarmed);
}

TEST_F(Stances, ARideThatEndsInItsFirstSecondDropsTheHookAgainWhenTheSecondIsUp) {
  std::vector<double> hookOff;
  avatar.View().On(calls::ChangeClothees, avatar, [&](int, int, int mode) {
    // The call also carries other changes of clothes, so the mode picks out the hook's removal.
    if (mode == ClothesMode::kZipLineOff) hookOff.push_back(rig.Now());
  });
  const Vec3 start = OnStreet(0, 5) + kUp * 10.0f;
  const double startedAt = rig.Now();
  avatar.stance.StartZipLine(start, start + Vec3(10, 0, 0));
  rig.Run(1.5);
  ASSERT_EQ(hookOff.size(), 2u);
  // Ten units at 25 a second take 0.4 s, which ends the ride and drops the hook. The second drop
  // comes one second after the start, whether or not the ride is still on.
  EXPECT_NEAR(hookOff[0] - startedAt, 0.4, 0.05);
  EXPECT_NEAR(hookOff[1] - startedAt, 1, 0.05);
}

}  // namespace
}  // namespace zd
