/*
 * Keeps a kill feed of four rows and runs a looping chain of sky changes, both on named timers.
 * The feed's state is the set of free rows: a notice takes one, and a timer gives it back when the
 * notice goes. The sky chain has one timer waiting at a time, and each step that fires starts the
 * wait for its successor. The steps that change the sky write to the lamp that Awake finds, so
 * Awake has to come before them.
 */
#include "match/StateControlScript.h"

#include "common/Tags.h"
#include "match/hud/KnockOrEliment.h"
#include "platform/render/Light.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/AnchoredRect.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kRowSeconds = 3;
constexpr float kRowX = 154;
constexpr float kRowY[StateControlScript::kFeedRows] = {105.4f, 70.1f, 36.7f, 3.3f};

constexpr const char* kRowTimers[StateControlScript::kFeedRows] = {"CancelCan1", "CancelCan2", "CancelCan3",
                                                                   "CancelCan4"};

/// One step of the day and night chain, by the timer that runs it. A step without a sky changes nothing.
struct SkyStep {
  const char* timer;
  Sky StateControlScript::*sky;
  float sunIntensity;
  Color sunColor;
  std::size_t next;
  // The wait before the following step, not before this one. SunToNight fires after 80 seconds, so
  // SunTo1 comes at 85 and SunTo2 at 105.
  float nextAfter;  // Seconds.
};
constexpr float kFirstStepSeconds = 80;
// Each `next` is an index into this table, so a step put in or taken out shifts the numbers after
// it. The last step leads back to 0, and one full turn takes 430 seconds.
constexpr SkyStep kSkySteps[] = {
    {"SunToNight", nullptr, 0, {}, 1, 5},
    {"SunTo1", &StateControlScript::Sky_Sun1, 0.7f, Rgb(0xffa0ec), 2, 20},
    {"SunTo2", &StateControlScript::Sky_Sun2, 0.5f, Rgb(0xff20ef), 3, 20},
    {"Sun2ToNight", &StateControlScript::Sky_Sun2, 0.5f, Rgb(0xff20ef), 4, 120},
    {"NightToSun", nullptr, 0, {}, 5, 15},
    {"NightTo2", &StateControlScript::Sky_Sun2, 0.5f, Rgb(0xff20ef), 6, 20},
    {"sun2to1", &StateControlScript::Sky_Sun1, 0.7f, Rgb(0xffa0ec), 7, 30},
    {"Sun1ToSun", &StateControlScript::Sky_Sun, 1, Rgb(0xfffbd8), 0, 200},
};

}  // namespace

void StateControlScript::Awake() {
  HideMap();
  SunLight = GetScene().FindWithTag(tags::kSun);
  timers.After(4, "ShowNewMap", [this] { SetActive(NewMap, true); });
}

void StateControlScript::OneKillOne(std::string_view killer, std::string_view target, bool isDead) {
  // With rows 0 and 2 taken this gives 1. With none free, find returns the end and the index
  // equals kFeedRows, which must not reach the arrays below.
  const int row = std::ranges::find(CanPut, true) - CanPut.begin();
  if (!IsCanNoticeOneKillOne || row == kFeedRows) return;
  CanPut[row] = false;
  // The row is held for as long as its line is shown, so two lines do not share one position.
  timers.After(kRowSeconds, kRowTimers[row], [this, row] { CanPut[row] = true; });

  Object& line = GetScene().Instantiate(NoticeOneKillOneObject, *CanvasNotice);
  line.Get<KnockOrEliment>().TextKnockOrElimen(fmt::format("{}<color=#FF5656FF> {} </color>{}", DisplayText(killer),
                                                           isDead ? "ELIMINATED" : "KNOCK OUT", DisplayText(target)));
  line.Get<AnchoredRect>().position = {kRowX, kRowY[row]};
  line.Destroy(kRowSeconds);
}

void StateControlScript::ShowMap() { bigMap->SetActive(true); }

void StateControlScript::HideMap() { bigMap->SetActive(false); }

void StateControlScript::StartChangeSkybox() { AwaitSkyChange(0, kFirstStepSeconds); }

void StateControlScript::AwaitSkyChange(std::size_t index, float seconds) {
  const SkyStep& step = kSkySteps[index];
  // The step can be captured by reference because the table has static storage and outlives the
  // timer.
  timers.After(seconds, step.timer, [this, &step] {
    if (step.sky) {
      GetClient().Get<Environment>().sky = this->*step.sky;
      Light& sun = SunLight->Get<Light>();
      sun.intensity = step.sunIntensity;
      sun.color = step.sunColor;
    }
    AwaitSkyChange(step.next, step.nextAfter);
  });
}

}  // namespace zd
