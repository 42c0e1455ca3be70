/*
 * Plays the blood burst on a hit character and spawns short-lived numbers above it, each of which
 * is projected onto the screen again in every late update while the main camera is enabled.
 */
#include "combat/effects/EfBlood.h"

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr Vec3 kOverhead{0, 5.3f, 0};
constexpr float kNumberSeconds = 0.4f;

}  // namespace

void EfBlood::BloodNowWeapon() {
  BloodPart->Play();
  // The counter starts at 2, so the first burst shows a number, the second does not, and so on.
  if (checknum++ % 2 != 0) return;
  Object& number = GetScene().Instantiate(DamageNumber, Self()).SetLocalPosition(kOverhead);
  number.Get<DamageNumberSc>().Te->text = std::to_string(GetClient().random.Pick(Damagenub));
  number.Destroy(kNumberSeconds);
}

void EfBlood::BloodNow() {
  timers.After(0.3f, "Blo", [this] { BloodNowWeapon(); });
}

void FxDamage2::Awake() { pm = Self().Find<PlayerSettingScriptNow>(); }

void DamageNumberSc::LateUpdate() {
  const Camera* camera = Camera::Main(GetScene());
  if (camera && camera->IsEnabled())
    Te->Self().Get<AnchoredRect>().MoveToScreenPoint(camera->WorldToScreen(Self().Position()));
}

}  // namespace zd
