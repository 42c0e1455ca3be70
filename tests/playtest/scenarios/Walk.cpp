/*
 * Moves one client's player through three stances and a jump while a second client watches its
 * copy. Speed is measured on the walker itself; stance, stride, footsteps and final position are
 * awaited on the copy, since they reach it over the network with a delay. Each stance starts again
 * from the same spot on the runway and ends only when the copy has caught up in silence. The
 * watcher's settings panel is tried at the end.
 */
#include "common/Keys.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Match.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/presentation/SoundsSrcipt.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr Vec3 kRunwayStart{1830, -15, 730}, kRunwayEnd{2030, -15, 730};

// One stance to try. The order of the table matters, because a stance is entered from the one
// before it: State2UI is tapped first to lie down and then, from prone, to stand up.
struct Gait {
  const char* name;
  const char* button;  // Tapped to take the stance.
  int state;
  // Only standing gains from a sprint: 5 + 45 / 8 = 10.625 against 11.2. Crouching gives 8 both
  // ways, and prone walks at 6.8 but sprints at 5.
  float walkSpeed, sprintSpeed;
};

// Walking is the controller's 5 units a second plus the stance's share of the stick.
constexpr Gait kGaits[] = {
    {"crouching", "State1UI", AnimationState::kCrouching, 5 + 45 / 15.0f, 8},
    {"prone", "State2UI", AnimationState::kProne, 5 + 45 / 25.0f, 5},
    {"standing", "State2UI", AnimationState::kUnarmed, 5 + 45 / 8.0f, 11.2f},
};

// Lets the speed settle for 0.3 seconds, then takes the distance covered in one second as the
// speed. It is a straight-line distance, so the walker must neither turn nor meet an obstacle. The
// tolerance of 0.25 still tells 10.625 from 11.2.
void RequireSpeed(Rig& rig, const ScriptedPlayer& walker, float expected, std::string_view what) {
  rig.Run(0.3);
  const Vec3 from = walker.Position();
  rig.Run(1);
  const float speed = glm::distance(from, walker.Position());
  rig.Require(std::abs(speed - expected) < 0.25f,
              fmt::format("{} at {} units a second, not {}", what, expected, speed));
}

void PlayWalk(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  rig.Require(playtest.clients >= 2, "the scenario needs two clients");
  const auto players = GatherOnIsland(rig, playtest.clients);
  ScriptedPlayer &watcher = *players[0], &walker = *players[1];
  // Everyone else waits in a row beside the runway, out of the walker's way.
  for (std::size_t i = 2; i < players.size(); ++i) players[i]->Place({1840 + 7.0f * (i - 2), -15, 712});
  rig.Run(2);
  // The walker as the watcher's client shows it. The reference is kept for the whole scenario, so
  // the copy must not be replaced on the way.
  const PlayerSettingScriptNow& copy = *watcher.CopyOf(walker);
  const AudioSource& footsteps = *copy.Self().FindInChildren<SoundsSrcipt>()->Walking;

  for (const Gait& gait : kGaits) {
    walker.Place(kRunwayStart, kRunwayEnd);
    watcher.Place(kRunwayStart + Vec3(12, 0, 12), kRunwayStart + Vec3(12, 0, 0));
    walker.Tap(gait.button);
    rig.Await(
        "the stance on the copy", [&] { return copy.animator->GetInteger("State") == gait.state; }, 3);
    walker.PushStick({0, 1});
    RequireSpeed(rig, walker, gait.walkSpeed, gait.name);
    rig.Await(
        "the copy's stride", [&] { return copy.animator->GetFloat("Speed_f") > 1; }, 2);
    // Footsteps are awaited for crouching and standing, but not for prone.
    if (gait.state != AnimationState::kProne)
      rig.Await(
          "the copy's footsteps", [&] { return footsteps.IsPlaying(); }, 2);
    playtest.Stage(rig, gait.name);
    walker.Rest();
    rig.Run(0.1);
    // The stick is not pushed again after the rest, so the button alone has to drive the sprint.
    walker.Tap("SpeeedButton");
    RequireSpeed(rig, walker, gait.sprintSpeed, "sprinting");
    // The second tap ends the sprint. Without it the walker would run on and the copy could not
    // come to rest beside it.
    walker.Tap("SpeeedButton");
    rig.Await(
        "the copy to stand where its owner does, in silence",
        [&] { return glm::distance(copy.Self().Position(), walker.Position()) < 0.1f && !footsteps.IsPlaying(); }, 4);
  }

  // Taken before the jump, as the height that both the copy's rise and the walker's landing are
  // measured from.
  const float ground = walker.Position().y;
  watcher.Place(walker.Position() + Vec3(3, 0, 14), walker.Position());
  rig.Run(1);
  walker.Tap("JumpPlayerinEarthButton1");
  rig.Await(
      "the copy's jump", [&] { return copy.Self().Position().y > ground + 2; }, 3);
  playtest.Stage(rig, "jumping");
  rig.Run(2);
  rig.Require(std::abs(walker.Position().y - ground) < 0.5f, "landing again");

  watcher.Tap("SettingButtonn");
  rig.Run(0.1);
  rig.Require(!watcher.CanPress("SpeeedButton"), "the settings panel to cover the controls");
  watcher.Tap("Qualityhigh");
  rig.Run(0.1);
  rig.Require(watcher.client.prefs.Get(keys::Quality) == "High", "the chosen quality to be kept");
  playtest.Stage(rig, "settings");
}

const Scenario kWalk{"walk", "One player moves in every stance; the other's copy follows, animates and is heard", 2,
                     PlayWalk};

}  // namespace
}  // namespace zd
