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

struct SkyChange {
  Sky StateControlScript::*sky;
  float sunIntensity;
  Color sunColor;
  float lasts;  // Seconds.
};
constexpr float kFirstDaySeconds = 85;
constexpr SkyChange kSkyChanges[] = {
    {&StateControlScript::Sky_Sun1, 0.7f, Rgb(0xffa0ec), 20},
    {&StateControlScript::Sky_Sun2, 0.5f, Rgb(0xff20ef), 175},
    {&StateControlScript::Sky_Sun1, 0.7f, Rgb(0xffa0ec), 30},
    {&StateControlScript::Sky_Sun, 1, Rgb(0xfffbd8), 205},
};

}  // namespace

void StateControlScript::Awake() {
  HideMap();
  SunLight = GetScene().FindWithTag(tags::kSun);
  timers.After(4, "ShowNewMap", [this] { SetActive(NewMap, true); });
}

void StateControlScript::OneKillOne(std::string_view killer, std::string_view target, bool isDead) {
  const int row = std::ranges::find(CanPut, true) - CanPut.begin();
  if (!IsCanNoticeOneKillOne || row == kFeedRows) return;
  CanPut[row] = false;
  timers.After(kRowSeconds, "CancelCan", [this, row] { CanPut[row] = true; });

  Object& line = GetScene().Instantiate(NoticeOneKillOneObject, *CanvasNotice);
  line.Get<KnockOrEliment>().TextKnockOrElimen(fmt::format("{}<color=#FF5656FF> {} </color>{}", DisplayText(killer),
                                                           isDead ? "ELIMINATED" : "KNOCK OUT", DisplayText(target)));
  line.Get<AnchoredRect>().position = {kRowX, kRowY[row]};
  line.Destroy(kRowSeconds);
}

void StateControlScript::ShowMap() { bigMap->SetActive(true); }

void StateControlScript::HideMap() { bigMap->SetActive(false); }

void StateControlScript::StartChangeSkybox() { AwaitSkyChange(0, kFirstDaySeconds); }

void StateControlScript::AwaitSkyChange(std::size_t index, float seconds) {
  timers.After(seconds, "ChangeSkybox", [this, index] {
    const SkyChange& change = kSkyChanges[index];
    GetClient().Get<Environment>().sky = this->*change.sky;
    Light& sun = SunLight->Get<Light>();
    sun.intensity = change.sunIntensity;
    sun.color = change.sunColor;
    AwaitSkyChange((index + 1) % std::size(kSkyChanges), change.lasts);
  });
}

}  // namespace zd
