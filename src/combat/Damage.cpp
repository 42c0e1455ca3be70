/*
 * Applies hits to the avatar's health and shows their effects to its owner. The network calls
 * registered in Listen and the blasts all reach Lose, which settles the new health and redraws the
 * owner's bar. Hits also raise isStartBloodFadeIn, which StepHurtOverlay, run once a frame, turns
 * into a fading red screen and lowers again.
 */
#include "combat/Damage.h"

#include "combat/HealthScale.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// With less health than this, a hit is no longer shown.
constexpr float kNumbBelow = 0.05f;
constexpr float kBlastAfterOwnRocket = 0.3f;
constexpr float kArrowSeconds = 1.15f, kBotArrowSeconds = 1.25f;
constexpr float kOverlaySeconds = 1;

// A health of 0.45 gives the first red and 0.2 the stronger one. From 0.6 up, and at 0 or less,
// the bar is pale white.
Color HealthBarColor(float health) {
  if (health > 0.3f && health < 0.6f) return Rgba8{255, 73, 73, 218}.Unpacked();
  return (health > 0 && health < 0.3f ? Rgba8{255, 4, 4, 181} : Rgba8{255, 255, 255, 144}).Unpacked();
}

}  // namespace

void Damage::Listen() {
  avatar.View().On(calls::TakeDamage, avatar, std::bind_front(&Damage::TakeDamage, this));
  avatar.View().On(calls::TakeDamagee, avatar, std::bind_front(&Damage::TakeDamagee, this));
  avatar.View().On(calls::NameKiller, avatar, std::bind_front(&Damage::NameKiller, this));
}

// The test sees the health before the hit, so the hit that knocks down is still shown. TakeDamagee
// tests after its loss: at 0.4 health, a hit of 0.4 shows here but not there.
void Damage::TakeDamage(float amount, float direction) {
  if (avatar.IsMine() && avatar.Health >= kNumbBelow) ShowHit(direction, kArrowSeconds);
  // In battle royale only the owner's copy knows that the match is on; the others follow its stream.
  if (avatar.IsHuntersMode || avatar.drop.HasBoarded()) Lose(amount);
}

void Damage::TakeDamagee(float amount, float direction) {
  Lose(amount);
  if (avatar.IsMine() && avatar.Health >= kNumbBelow) ShowHit(direction, kBotArrowSeconds);
}

void Damage::RpgOrGrendleDamage(float amount, float direction) {
  if (!avatar.IsMine()) return;
  if (avatar.drop.HasBoarded() && avatar.drop.StopSendYourClother) {
    // The owner's own rocket costs a fixed 0.3, whatever amount the blast carries.
    Lose(avatar.throwing.IShootRPGNow ? kBlastAfterOwnRocket : amount);
    Flinch();
  }
  // The arrow appears even if the blast took no health.
  PointArrow(direction, kArrowSeconds);
}

// Each copy that gets the call keeps its own count of health, but only the owner has a bar to
// redraw.
void Damage::Lose(float amount) {
  avatar.Health = HealthAfterHit(avatar.Health, amount);
  if (avatar.IsMine()) ShowHealth();
}

void Damage::NameKiller(const std::string& name) {
  if (!avatar.IsMine()) return;
  avatar.hud.countdown->fontSize = 65;
  avatar.FlashBanner("ELIMINATED BY <color=#FF5656FF>" + DisplayText(name) + " </color>", avatar.IsHuntersMode ? 4 : 15,
                     "StopElimeUp");
}

void Damage::ShowHit(float direction, float arrowSeconds) {
  sourcehurt->Play();
  Flinch();
  PointArrow(direction, arrowSeconds);
}

void Damage::Flinch() {
  isStartBloodFadeIn = true;
  BloodParticleSystemPlay();
  avatar.animator->SetBool("TakeHit", true);
}

void Damage::BloodParticleSystemPlay() const { bloodParticleSystem->Play(); }

void Damage::PointArrow(float direction, float seconds) {
  ArrawFire->SetLocalRotation(Euler(0, 0, direction)).SetActive(true);
  avatar.timers.After(seconds, "DisArra", [this] { ArrawFire->SetActive(false); });
}

// Redraws the bar even without a hit, so health that changed by another way than Lose shows up
// too.
void Damage::Every2Sec() {
  if (avatar.zone.IsHurting()) isStartBloodFadeIn = true;
  ShowHealth();
  AliveText->text = fmt::format("ALIVE  {}", avatar.population.Alive());
  KilledText->text = fmt::format("KILLED  {}", avatar.results.numberKiller);
  if (avatar.building.IsModeBuilding) avatar.building.ShowWood();
}

void Damage::ShowHealth() const {
  HEALTHbar->fillAmount = avatar.Health;
  HEALTHbar->color = HealthBarColor(avatar.Health);
}

void Damage::StepHurtOverlay() {
  if (!isStartBloodFadeIn) return;
  // Each overlay starts opaque: the fade would otherwise leave every later one fainter than the last.
  if (!BloodEffect->Self().IsActiveSelf()) BloodEffect->color.a = 1;
  // A fade towards clear over fadeTimeout, started again each frame, takes that share of what is left.
  const float frame = avatar.GetClient().clock.unscaledDeltaTime;
  // With a frame of 0.03 s and a fade of 1.5 s, 0.98 of the alpha stays. A frame longer than the
  // fade would make the factor negative, so it stops at 0.
  BloodEffect->color.a *= std::max(1 - frame / fadeTimeout, 0.0f);
  // The first overlay lasts the initial 2 seconds and later ones kOverlaySeconds. A hit during an
  // overlay does not lengthen it, since only its end resets the count.
  adeded -= avatar.DeltaTime();
  if (adeded <= 0 || avatar.results.IsGameEnd) {
    adeded = kOverlaySeconds;
    isStartBloodFadeIn = false;
  }
  // The active state also tells the next call whether an overlay is under way, and so whether the
  // alpha must start at 1 again.
  BloodEffect->Self().SetActive(isStartBloodFadeIn);
}

}  // namespace zd
