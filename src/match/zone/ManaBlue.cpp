/*
 * Drives the zone through its stages by a chain of timers: Announce shrinks the white circle and
 * waits, Level starts the animator's move, and its end announces the next stage or collapses the
 * zone.
 */
#include "match/zone/ManaBlue.h"

#include "match/StateControlScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// Each client reports only its own avatar to the zone.
void Tell(Object& visitor, void (Zone::*event)()) {
  auto* avatar = visitor.Find<PlayerSettingScriptNow>();
  if (avatar && avatar->IsMine()) (avatar->zone.*event)();
}

}  // namespace

void ManaBlue::StartMoveZone() {
  YesActiveMap = true;
  Self().Get<Animator>().SetEnabled(true);
  WhiteWhiteCircle->SetLocalPosition(Self().LocalPosition());
  Announce(0);
}

void ManaBlue::Announce(std::size_t stage) {
  const float divisor = kStages[stage].divisor;
  // The divisors build on one another: after two stages of 1.2 the circle is 1.44 times narrower.
  // Its height stays.
  WhiteWhiteCircle->SetLocalScale(WhiteWhiteCircle->LocalScale() / Vec3(divisor, 1, divisor));
  timers.After(kStages[stage].TimeToLevel, fmt::format("Level{}", stage + 1), [this, stage] { Level(stage); });
}

void ManaBlue::Level(std::size_t stage) {
  Show(true);
  Self().Get<Animator>().SetInteger("Level", stage + 1);
  Warn();
  // The first stage moves from 20 to 60 seconds, and the second begins at 120, after 60 more of
  // calm.
  timers.After(kStages[stage].EndMovingLevel, fmt::format("EndLevel{}", stage + 1),
               [this, stage] { stage + 1 < kStages.size() ? Announce(stage + 1) : Collapse(); });
}

void ManaBlue::Collapse() {
  Animator& animator = Self().Get<Animator>();
  animator.SetInteger("Level", 0);
  // Disabled before the scale is set, so that the animator cannot write over it.
  animator.SetEnabled(false);
  Show(false);
  Self().SetLocalScale(Vec3(0.1f));
}

void ManaBlue::Show(bool shown) {
  Self().Get<MeshRenderer>().SetEnabled(shown);
  CircleRed->SetActive(shown);
  WhiteWhiteCircle->SetActive(shown);
}

void ManaBlue::Warn() {
  if (!GetScene().FindFirst<StateControlScript>()->IsCanNoticeZone) return;
  Notice->Play();
  Restricting->SetActive(true);
  timers.After(4, "HideRestricting", [this] { Restricting->SetActive(false); });
}

void ManaBlue::OnTriggerEnter(Object& other) { Tell(other, &Zone::Enter); }

void ManaBlue::OnTriggerStay(Object& other) { Tell(other, &Zone::Stay); }

void ManaBlue::OnTriggerExit(Object& other) { Tell(other, &Zone::Leave); }

}  // namespace zd
