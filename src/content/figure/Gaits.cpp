/*
 * Generates the clips for moving about and blends them by direction and speed. Stride, Squat,
 * Crawl and Strut each turn a few numbers into a loop, so that one recipe serves for slow, fast
 * and backward steps. Directed then sets five or six of these loops on a plane of "leftright" and
 * "Speed_f" to make a Motion. Sprint and Jump are single clips outside that blend. Bones are
 * addressed by name, and a negative x turn swings a thigh forwards.
 */
#include "content/figure/Motions.h"
#include "content/figure/Posing.h"

namespace zd::motions {
namespace {

using namespace posing;

constexpr float kRunCycle = 0.59f;  // Two footsteps.

Clip Idle() {
  // The hips sink by 0.05 while thighs and shins below bend further, which keeps the feet near the
  // ground. Change these together.
  Clip clip = Clip::Loop(2.6f).Move("Hips", {{0, -0.01f, 0}, {0, -0.06f, 0}}).Turn("Head", {{0, 0, 1}, {3, 0, -1}});
  Together(clip, "Arm", {{2, 0, 5}, {4, 0, 8}});
  Together(clip, "Forearm", {{-10, 0, 0}, {-18, 0, 0}});
  Together(clip, "Thigh", {{-3, 6, 3}, {-12, 6, 3}});
  Together(clip, "Shin", {{5, 0, 0}, {22, 0, 0}});
  return clip;
}

/// `swing` is in degrees; a negative one goes backwards.
Clip Stride(float seconds, float swing, float lean) {
  const float vigour = std::abs(swing);
  const float knee = vigour * 1.9f;
  // The head turns back by 70% of the lean, so the figure still looks ahead: a lean of 8 gives
  // -5.6.
  Clip clip = Clip::Loop(seconds).Turn("Waist", {{lean, 0, 0}}).Turn("Head", {{-lean * 0.7f, 0, 0}});
  const Vec3 low{0, -vigour * 0.004f, 0}, high{0, vigour * 0.002f, 0};
  // Four keys make the hips bob twice in a cycle, once for each footstep.
  clip.Move("Hips", {low, high, low, high}).Turn("Chest", {{0, swing / 5, 0}, {0, -swing / 5, 0}});
  // With a swing of 44 the thigh goes through -52, -5, 36 and -22. A swing of -32 gives 24, -5,
  // -40 and -16, so the foot travels the other way. The last key uses `vigour`, because the leg is
  // lifted to the front in both cases.
  InTurn(clip, "Thigh", {{-swing - 8, 0, 0}, {-5, 0, 0}, {swing - 8, 0, 0}, {-vigour / 2, 0, 0}});
  InTurn(clip, "Shin", {{15, 0, 0}, {12, 0, 0}, {knee / 2, 0, 0}, {knee, 0, 0}});
  // Starts with the opposite sign to the thigh, so the arm and leg of one side swing against each
  // other.
  InTurn(clip, "Arm", {{swing, 0, 8}, {-swing, 0, 8}});
  InTurn(clip, "Forearm", {{-vigour * 1.2f, 0, 0}, {-vigour * 1.8f, 0, 0}});
  return clip;
}

/// The legs turn the way that they run, and the rest stays to the front.
Clip Sideways(Clip stride, float yaw) {
  // Loops over a copy of the tracks, because Turn changes the clip's own tracks on the way.
  for (const Clip::Track& track : std::vector(stride.Tracks())) {
    if (!track.bone.ends_with("Thigh")) continue;
    Keys keys = track.keys;
    // Replaces y in every key and leaves the swing in x alone. The 12 degrees that Squat puts
    // there are lost.
    for (Vec3& key : keys) key.y = yaw;
    stride.Turn(track.bone, keys);
  }
  return stride;
}

Clip Squat(float seconds, float swing) {
  Clip clip = Clip::Loop(seconds).Move(
      "Hips", {{0, -0.55f, -0.15f}, {0, -0.5f, -0.15f}, {0, -0.55f, -0.15f}, {0, -0.5f, -0.15f}});
  clip.Turn("Waist", {{22, 0, 0}}).Turn("Head", {{-18, 0, 0}});
  // A swing of 0 still leaves the keys between -72 and -78, so the figure at rest moves slightly
  // with its hips.
  InTurn(clip, "Thigh", {{-72 - swing, 12, 0}, {-72, 12, 0}, {-72 + swing * 1.4f, 12, 0}, {-78, 12, 0}});
  InTurn(clip, "Shin", {{96 - swing, 0, 0}, {96, 0, 0}, {96 - swing / 2, 0, 0}, {96 + std::abs(swing), 0, 0}});
  InTurn(clip, "Arm", {{-25 + swing, 0, 10}, {-25 - swing, 0, 10}});
  Together(clip, "Forearm", {{-55, 0, 0}});
  return clip;
}

Clip Crawl(float seconds, float effort) {
  Clip clip = Clip::Loop(seconds).Move("Hips", {{0, -1.45f, -0.4f}});
  // Each term that differs between the keys of this clip is scaled by `effort`, so an effort of 0
  // lies quite still.
  clip.Turn("Hips", {{kProneHips, 0, 6 * effort}, {kProneHips, 0, -6 * effort}});
  clip.Turn("Waist", {{kProneWaist, 0, 0}}).Turn("Head", {{-55, 0, 0}});
  InTurn(clip, "Thigh", {{0, 0, 10 + 32 * effort}, {0, 0, 10 - 5 * effort}});
  InTurn(clip, "Shin", {{14, 0, -45 * effort}, {14, 0, 0}});
  InTurn(clip, "Arm", {{-85 + 25 * effort, 0, 10}, {-85 - 35 * effort, 0, 10}});
  InTurn(clip, "Forearm", {{-68 - 25 * effort, 0, 0}, {-68 + 35 * effort, 0, 0}});
  return clip;
}

/// "leftright" is positive to the left.
Motion Directed(const Clip& still, const Clip& slow, const Clip& ahead, const Clip& back, float yaw) {
  // Each entry is leftright, Speed_f and the clip that plays there. To the left the thighs turn by
  // -yaw, to the right by +yaw. A yaw of 0 uses `ahead` for both sides, as for Prone and Chicken.
  return Motion::Blend("leftright", "Speed_f",
                       {{0, 0, still},
                        {0, 0.35f, slow},
                        {0, kRunning, ahead},
                        {0, -kRunning, back},
                        {kRunning, 0, yaw ? Sideways(ahead, -yaw) : ahead},
                        {-kRunning, 0, yaw ? Sideways(ahead, yaw) : ahead}});
}

Clip Strut(float seconds, float effort) {
  // With an effort of 0 only a 10 degree nod and a small flap remain.
  Clip clip = Clip::Loop(seconds).Turn("Chicken", {{8 * effort, 0, 9 * effort}, {10, 0, -9 * effort}});
  clip.Move("Chicken", {Vec3(0), {0, 0.2f * effort, 0}, Vec3(0), {0, 0.2f * effort, 0}});
  clip.Turn("ChickenLeftLeg", {{45 * effort, 0, 0}, {-45 * effort, 0, 0}});
  clip.Turn("ChickenRightLeg", {{-45 * effort, 0, 0}, {45 * effort, 0, 0}});
  // From 25 degrees at rest to 90 at full effort. Left and right take opposite signs, as the wings
  // mirror each other.
  const float flap = 25 + 65 * effort;
  clip.Turn("ChickenLeftWing", {{0, 0, -10}, {0, 0, -flap}, {0, 0, -10}, {0, 0, -flap}});
  return clip.Turn("ChickenRightWing", {{0, 0, 10}, {0, 0, flap}, {0, 0, 10}, {0, 0, flap}});
}

}  // namespace

Motion Standing() {
  // The clips are still, slow, ahead and back. Going back has a smaller swing and a slight
  // backward lean.
  return Directed(Idle(), Stride(0.71f, 24, 3), Stride(kRunCycle, 44, 8), Stride(kRunCycle, -32, -3), 65);
}

Motion Crouching() { return Directed(Squat(4, 0), Squat(0.9f, 14), Squat(0.75f, 22), Squat(0.75f, -18), 50); }

Motion Prone() { return Directed(Crawl(1.2f, 0), Crawl(1.2f, 0.7f), Crawl(1, 1), Crawl(1, 1), 0); }

Motion Chicken() { return Directed(Strut(1, 0), Strut(0.5f, 0.6f), Strut(0.4f, 1), Strut(0.4f, 1), 0); }

Clip Sprint() { return Stride(0.5f, 58, 20); }

Clip Jump() {
  Clip clip = Clip::Once(1.1f).Turn("Waist", {{0, 0, 0}, {14, 0, 0}, {4, 0, 0}});
  // The right leg is drawn up further than the left, with the thigh at -80 against -20, so the
  // jump isn't symmetrical.
  clip.Turn("RightThigh", {{-30, 0, 0}, {-80, 0, 0}, {-15, 0, 0}})
      .Turn("RightShin", {{30, 0, 0}, {100, 0, 0}, {20, 0, 0}});
  clip.Turn("LeftThigh", {{20, 0, 0}, {-20, 0, 0}, {-5, 0, 0}}).Turn("LeftShin", {{20, 0, 0}, {95, 0, 0}, {25, 0, 0}});
  Together(clip, "Arm", {{-40, 0, 25}, {-20, 0, 80}, {0, 0, 45}});
  Together(clip, "Forearm", {{-40, 0, 0}});
  return clip;
}

}  // namespace zd::motions
