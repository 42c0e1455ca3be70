/*
 * Makes the motions that take the whole figure: falling, hanging, landing, collapsing, dances and
 * gestures. The public functions pass their clip through WholeBody, except Lie, which freezes the
 * end of Collapse and so takes over its tracks. Bouncing gives several dances their knee work, and
 * Dance and Gesture choose from two tables that share some of the clips.
 */
#include "content/figure/Motions.h"
#include "content/figure/Posing.h"

namespace zd::motions {
namespace {

using namespace posing;

/// Bends both knees on every other key, with the feet staying on the ground.
Clip Bouncing(float seconds, int bounces, float depth) {
  Keys hips, thighs, shins;
  for (int i = 0; i < 2 * bounces; ++i) {
    // Even keys carry the deep bend and odd ones 5 degrees, so the clip starts low and has two
    // keys for each bounce.
    const float bend = i % 2 ? 5 : depth;
    // 1.9 is the hip height. Thigh and shin are nearly equal, so turning the thigh by -bend and
    // the knee by twice the bend keeps the foot under the hip, and the leg shortens by the cosine:
    // a bend of 28 degrees lowers the hips by about 0.22.
    hips.push_back({0, 1.9f * (std::cos(glm::radians(bend)) - 1), 0});
    thighs.push_back({-bend, 15, 4});
    shins.push_back({2 * bend, 0, 0});
  }
  Clip clip = Clip::Loop(seconds).Move("Hips", hips);
  Together(clip, "Thigh", thighs);
  Together(clip, "Shin", shins);
  return clip;
}

Clip Disco() {
  Clip clip =
      Bouncing(1, 2, 28).Turn("Waist", {{0, 15, -10}, {10, -20, 10}}).Turn("Head", {{-15, 20, 0}, {15, -15, 0}});
  clip.Turn("RightArm", {{0, 0, 150}, {-50, 0, -30}}).Turn("RightForearm", {{-5, 0, 0}, {-25, 0, 0}});
  return clip.Turn("LeftArm", {{0, 0, -45}}).Turn("LeftForearm", {{0, 0, 85}});
}

Clip Swish() {
  Clip clip =
      Clip::Loop(1).Move("Hips", {{-0.25f, -0.05f, 0}, {0.25f, -0.05f, 0}, {-0.25f, -0.05f, 0}, {0.25f, -0.05f, 0}});
  clip.Turn("Waist", {{0, 0, -10}, {0, 0, 10}, {0, 0, -10}, {0, 0, 10}});
  for (const std::string side : {"Left", "Right"}) {
    const float out = side == "Left" ? -1 : 1;
    // The sway has the same sign on both sides and the spread the opposite one: the left thigh
    // goes between 3 and -13 degrees, the right between 13 and -3.
    clip.Turn(side + "Thigh", {{0, 0, 8 + 5 * out}, {0, 0, -8 + 5 * out}, {0, 0, 8 + 5 * out}, {0, 0, -8 + 5 * out}});
    clip.Turn(side + "Arm",
              {{0, 0, 160 * out + 25}, {0, 0, 160 * out - 25}, {0, 0, 160 * out + 25}, {0, 0, 160 * out - 25}});
  }
  return clip;
}

Clip Robot() {
  // Each pose twice, so that it is held before the next snaps in.
  const auto held = [](const Keys& poses) {
    // Four poses become eight keys, as many as the four bounces have, so the joints change in step
    // with the knees.
    Keys keys;
    for (const Vec3& pose : poses) keys.insert(keys.end(), 2, pose);
    return keys;
  };
  Clip clip = Bouncing(2, 4, 14).Linear().Turn("Chest", held({{0, 35, 0}, Vec3(0), {0, -35, 0}, Vec3(0)}));
  clip.Turn("Head", held({{0, -35, 0}, {0, 45, 0}, {0, 35, 0}, {0, -45, 0}}));
  InTurn(clip, "Arm", held({Vec3(0), {-90, 90, 0}, {-70, 0, 0}, {-90, 90, 0}}));
  InTurn(clip, "Forearm", held({{-90, 0, 0}, {-90, 0, 0}, {-90, 0, 0}, {90, 0, 0}}));
  return clip;
}

Clip SquatKicks() {
  // The hands reach across to the opposite sides, the left to x 0.3 and the right to -0.3, which
  // folds the arms before the chest.
  Clip clip = Reach(Clip::Loop(0.8f), {{{0.3f, -0.1f, 0.85f}, {-0.3f, -0.3f, 0.85f}}});
  clip.Move("Hips", {{0, -0.95f, 0}, {0, -0.55f, 0}, {0, -0.95f, 0}, {0, -0.55f, 0}});
  InTurn(clip, "Thigh", {{-95, 15, 0}, {-65, 10, 0}, {-70, 10, 0}, {-65, 10, 0}});
  InTurn(clip, "Shin", {{0, 0, 0}, {95, 0, 0}, {120, 0, 0}, {95, 0, 0}});
  return clip;
}

Clip Flap() {
  Clip clip = Bouncing(1.2f, 2, 38).Turn("Hips", {{0, 28, 0}, {0, -28, 0}}).Turn("Waist", {{18, 0, 0}});
  clip.Turn("Head", {{10, 0, 0}, {-28, 0, 0}, {10, 0, 0}, {-28, 0, 0}});
  Together(clip, "Arm",
           {{15, 0, 20}, {15, 0, 90}, {15, 0, 20}, {15, 0, 90}, {15, 0, 20}, {15, 0, 90}, {15, 0, 20}, {15, 0, 90}});
  Together(clip, "Forearm", {{-140, 0, 0}});
  return clip;
}

Clip Twirl() {
  // The spin runs from 0.5 s to 1.5 s of the 2 second loop. It ends on 360, the same facing as 0,
  // so that the restart does not show.
  Clip clip = Clip::Loop(2).Turn("Hips", {Vec3(0), Vec3(0), {0, 360, 0}, {0, 360, 0}}, {0, 0.25f, 0.75f, 1});
  clip.Move("Hips", {{0, -0.15f, 0},
                     {0, 0.4f, 0},
                     {0, -0.15f, 0},
                     {0, 0.4f, 0},
                     {0, -0.15f, 0},
                     {0, 0.4f, 0},
                     {0, -0.15f, 0},
                     {0, 0.4f, 0}});
  Together(clip, "Arm", {{0, 0, 40}, {0, 0, 95}, {0, 0, 95}, {0, 0, 160}});
  InTurn(clip, "Thigh", {{-60, 30, 0}, Vec3(0), Vec3(0), {0, 0, 25}});
  InTurn(clip, "Shin", {{100, 0, 0}, Vec3(0), Vec3(0), Vec3(0)});
  return clip;
}

Clip Wave() {
  Clip clip = Clip::Loop(0.6f).Turn("RightArm", {{0, 0, 125}}).Turn("RightForearm", {{0, 0, 5}, {0, 0, 55}});
  return clip.Turn("LeftArm", {{0, 0, -6}}).Turn("Head", {{0, 0, 6}});
}

Clip Cheer() {
  Clip clip = Bouncing(0.55f, 1, 32).Move("Hips", {{0, -0.3f, 0}, {0, 0.55f, 0}}).Turn("Head", {Vec3(0), {-18, 0, 0}});
  Together(clip, "Arm", {{-30, 0, 70}, {0, 0, 155}});
  Together(clip, "Forearm", {{0, 0, 80}, Vec3(0)});
  return clip;
}

Clip Akimbo() {
  Clip clip = Clip::Loop(3).Turn("Head", {{0, -35, 0}, {0, 35, 0}});
  Together(clip, "Arm", {{0, 0, 45}});
  Together(clip, "Forearm", {{0, 0, -85}});
  Together(clip, "Thigh", {{0, 10, 8}});
  return clip;
}

Clip Clap() {
  return Reach(Clip::Loop(0.35f), {{{-0.7f, -0.2f, 1}, {0.7f, -0.2f, 1}}, {{-0.2f, -0.1f, 1.1f}, {0.2f, -0.1f, 1.1f}}});
}

Clip Bow() {
  return Clip::Loop(2)
      .Turn("Waist", {Vec3(0), {55, 0, 0}})
      .Turn("RightArm", {Vec3(0), {-40, -70, 0}})
      .Turn("RightForearm", {Vec3(0), {-70, 0, 0}});
}

}  // namespace

Clip FreeFall(float pitch, float armSpread) {
  Clip clip = Clip::Loop(0.9f).Turn("Hips", {{pitch, 0, 2}, {pitch - 2, 0, -2}}).Turn("Head", {{-45, 0, 0}});
  clip.Move("Hips", {{0, 1, 0}});
  InTurn(clip, "Arm", {{0, 0, armSpread + 2}, {0, 0, armSpread - 2}});
  Together(clip, "Thigh", {{5, 0, armSpread / 4}});
  InTurn(clip, "Shin", {{40, 0, 0}, {25, 0, 0}});
  return WholeBody(clip);
}

Clip Hang() {
  Clip clip = Clip::Loop(1.8f).Turn("Head", {{-8, 0, 0}});
  Together(clip, "Arm", {{-148, 0, 0}});
  InTurn(clip, "Thigh", {{-22, 0, 4}, {8, 0, 4}});
  InTurn(clip, "Shin", {{25, 0, 0}, {45, 0, 0}});
  return WholeBody(clip);
}

Clip Land() {
  // Opens in the deepest crouch. The angles fit the drop: a thigh at 62 and a shin at 56 degrees
  // from upright leave the hips about 0.98 high, which is 1.9 less roughly 0.9, so the feet stay
  // on the ground.
  Clip clip = Clip::Once(0.4f).Move("Hips", {{0, -0.9f, 0}, {0, -0.3f, 0}}).Turn("Waist", {{35, 0, 0}, {10, 0, 0}});
  Together(clip, "Thigh", {{-62, 15, 0}, {-33, 15, 0}});
  Together(clip, "Shin", {{118, 0, 0}, {66, 0, 0}});
  Together(clip, "Arm", {{-30, 0, 50}, {-10, 0, 20}});
  return WholeBody(clip);
}

Clip Collapse() {
  Clip clip = Clip::Once(0.7f).Move("Hips", {Vec3(0), {0, -0.1f, -0.4f}, {0, -1.45f, -0.8f}});
  clip.Turn("Hips", {Vec3(0), {-35, 0, 0}, {-88, 0, 0}});
  Together(clip, "Arm", {{-30, 0, 20}, {-80, 0, 60}, {0, 0, 75}});
  Together(clip, "Thigh", {Vec3(0), {-35, 0, 8}, {0, 0, 14}});
  return WholeBody(clip);
}

Clip Lie() {
  const Clip fall = Collapse();
  Clip clip = Clip::Once(2.3f);
  for (const Clip::Track& track : fall.Tracks()) {
    // Keeping just the last key holds the final pose of Collapse, so a change there carries over
    // to here. back() needs a track with at least one key.
    const Keys last{track.keys.back()};
    track.channel == Clip::Channel::Position ? clip.Move(track.bone, last) : clip.Turn(track.bone, last);
  }
  return clip;
}

// The number must lie between 1, which is Disco, and 6, which is Twirl, since the index is not
// checked.
Clip Dance(int number) { return WholeBody(std::array{Disco, Swish, Robot, SquatKicks, Flap, Twirl}[number - 1]()); }

Clip Gesture(int number) {
  // Gestures are numbered from 2, which is Akimbo, to 9, which is Swish; subtracting 2 gives the
  // place in the table.
  return WholeBody(std::array{Akimbo, Wave, Disco, Clap, Cheer, Bow, Flap, Swish}[number - 2]());
}

}  // namespace zd::motions
