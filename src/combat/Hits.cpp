/*
 * Decides on the shooter's client what a hit does, and sends it to the others. Strike sorts out
 * friends, lets Announce predict the outcome from the local copy of the victim's health, and then
 * sends the damage. The health itself is not changed here, so several hits in a row may be judged
 * by the same old value.
 */
#include "combat/Hits.h"

#include "combat/BotTarget.h"
#include "combat/HealthScale.h"
#include "combat/effects/FxMandid.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

constexpr int kScoreForAKill = 10;
constexpr float kBannerSeconds = 3;

}  // namespace

bool Hits::IsEnemy(const Object& target) const {
  // Anything that is not a player counts only if it is a bot, and only outside hunters mode.
  if (!target.Find<PlayerSettingScriptNow>()) return !avatar.IsHuntersMode && target.Find<BotTarget>();
  // Tags mark the team, but count only where there are teams; in a solo match an equal tag
  // protects nobody.
  const bool hasTeam = avatar.IsHuntersMode || avatar.squad.IsModeSquad;
  return &target != &avatar.Self() && !(hasTeam && target.Tag() == avatar.Self().Tag());
}

void Hits::Strike(const Object& target) {
  const auto* player = target.Find<PlayerSettingScriptNow>();
  if (!IsEnemy(target)) {
    if (player && avatar.IsHuntersMode) avatar.FlashBanner("<color=#FF5656FF>FRIEND!</color>", kBannerSeconds);
  } else if (player) {
    // The killer's name goes out only for a kill, and ahead of the damage that causes it.
    if (Announce(target.Name(), player->Health))
      player->View().Send(calls::NameKiller, To::All, avatar.Net().Nickname());
    player->View().Send(calls::TakeDamage, To::AllBuffered, damagee, HitDirection(avatar.Self().Position(), target));
  } else {
    const auto& bot = target.Get<BotTarget>();
    Announce(target.Name(), bot.Health);
    bot.View().Send(calls::TakeDamageAI, To::AllBuffered, damagee);
  }
}

bool Hits::Announce(const std::string& victim, float health) {
  // With 0.4 a hit, a victim at 0.2 falls to -0.2 and is knocked down; the next hit, at -0.6,
  // eliminates.
  const Vitality left = VitalityOf(health - damagee);
  if (left == Vitality::Standing) return false;
  // Vorezod Ured has no knock-down.
  const bool isKill = left == Vitality::Eliminated || avatar.IsHuntersMode;
  // Kills and knock-downs are remembered apart, so a knock-down does not silence the kill that
  // follows. Only the latest name is kept: once another victim was announced, the earlier one can
  // be announced again.
  if (std::exchange(isKill ? IsKillBefo : IsKnockoutBefore, victim) == victim) return false;
  if (avatar.fxManeger)
    avatar.fxManeger->View().Send(calls::OneKillOneOrKnock, To::Others, avatar.Net().Nickname(), victim, isKill);
  isKill ? ScoreKill(DisplayText(victim))
         : ShowNotice("YOU<color=#FF5656FF> KNOCK DOWN </color>" + DisplayText(victim));
  return isKill;
}

void Hits::ShowNotice(std::string markup) {
  TextElitmedKnockDown->text = std::move(markup);
  ElitmedKnockDown->SetActive(true);
  avatar.timers.After(kBannerSeconds, "StopKnoDown", [this] { ElitmedKnockDown->SetActive(false); });
}

void Hits::ScoreKill(const std::string& shownName) {
  ++avatar.results.numberKiller;
  avatar.results.myScoreeer += kScoreForAKill;
  // The score counts at once but the banner comes later, so the lambda holds its own copy of the
  // name.
  avatar.timers.After(1.2f, "ShowELIMINATED", [this, shownName] {
    avatar.hud.countdown->fontSize = 50;
    avatar.FlashBanner("YOU<color=#FF5656FF> ELIMINATED </color>" + shownName, kBannerSeconds, "StopElimeUp");
  });
}

}  // namespace zd
