/*
 * Drives a bot through three moods: hunting a player, gloating over a fallen one and roaming
 * before the next hunt. Step acts on the current mood, while named timers on the bot end the
 * gloating and the roaming. EnemyFound is the point the bot heads for in any mood, so while
 * roaming it holds the roaming point, not a player. The agent's stopping distance doubles as the
 * firing range, and shots change it according to what they hit.
 */
#include "world/bots/BotBehaviour.h"

#include "combat/HealthScale.h"
#include "combat/effects/EfBlood.h"
#include "combat/effects/FxMandid.h"
#include "common/Keys.h"
#include "common/Weapons.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "player/PlayerSettingScriptNow.h"
#include "world/WorldLink.h"
#include "world/bots/TakeAI.h"

namespace zd {
namespace {

constexpr std::array kHuntedSquads{0, 1, 2, 3, 4, 5, 6, 7, tags::kPartyNumber};
constexpr int kMostFailedPicks = 40;
constexpr float kDropHeight = 250;

constexpr float kChaseSpeed = 14, kCloseSpeed = 7, kRoamSpeed = 8, kFleeZoneSpeed = 11;
constexpr float kChaseTurnRate = 30, kRoamTurnRate = 50;
constexpr float kWalking = 0.6f;  // "Speed_f".
constexpr float kClosestStand = 20;
constexpr float kGloatingDistance = 4;
constexpr float kStuckWithin = 5;

constexpr float kShotLength = 1000;
constexpr float kAimRaise = 3;  // Degrees above the target's feet.
constexpr int kWeaponsAfterGloating = 8;

}  // namespace

NavAgent& BotBehaviour::Agent() const { return bot.Self().Get<NavAgent>(); }

Random& BotBehaviour::Dice() const { return bot.GetClient().random; }

void BotBehaviour::FindEnemyPleaseFirst() {
  FindEnemyPlease();
  if (!EnemyFound) return;
  const Vec3 target = EnemyFound->Position();
  // The bot starts at height 250, offset from its first target on both horizontal axes by a draw
  // from 50 to 99.
  bot.Self().SetPosition({target.x - Dice().Int(50, 99), kDropHeight, target.z - Dice().Int(50, 99)});
}

void BotBehaviour::FindEnemyPlease() {
  mood_ = Mood::Hunting;
  // The count lives in a member and is reset only by a successful pick. From 0 it allows 41 failed
  // picks, 0 to 40, and then the bot is removed.
  for (EnemyFound = nullptr; IsearchEnemy <= kMostFailedPicks; ++IsearchEnemy) {
    const std::vector<Object*> squad = bot.GetScene().FindAllWithTag(tags::Squad(Dice().Pick(kHuntedSquads)));
    const auto* avatar = squad.empty() ? nullptr : Dice().Pick(squad)->Find<PlayerSettingScriptNow>();
    // An empty squad, an object without the player component and an eliminated player each count
    // as a failed pick.
    if (!avatar || VitalityOf(avatar->Health) == Vitality::Eliminated) continue;
    EnemyFound = avatar->Self();
    Agent().stoppingDistance = Dice().Float(50, 130);
    IsearchEnemy = 0;
    return;
  }
  bot.Remove();
}

void BotBehaviour::CoolDown() {
  // The timer runs only while the bot cannot shoot. Because of the rounding, a draw of 3 s is over
  // after about 2.5 s.
  if (canShoot || RoundToInt(timeNextShot -= bot.DeltaTime()) > 0) return;
  timeNextShot = Dice().Float(2, 4);
  canShoot = true;
}

void BotBehaviour::Step() {
  if (!EnemyFound) FindEnemyPlease();
  // FindEnemyPlease may have found nobody and removed the bot. While gloating, the timer set in
  // ApproachFallen moves things on.
  if (!EnemyFound || mood_ == Mood::Gloating) return;
  // Roaming must be tested before health is read, since the roaming point is no player.
  if (mood_ == Mood::Roaming) {
    Head(kRoamSpeed, kRoamTurnRate);
    bot.animator->SetFloat("Speed_f", kWalking);
  } else if (VitalityOf(EnemyFound->Get<PlayerSettingScriptNow>().Health) != Vitality::Eliminated) {
    Chase();
  } else {
    ApproachFallen();
  }
}

void BotBehaviour::Head(float speed, float turnRate) {
  Object& body = bot.Self();
  Agent().SetDestination(EnemyFound->Position());
  Agent().speed = speed;
  // The turn covers a share of the remaining angle: at rate 30 and a step of 1/60 s, half of it.
  body.SetRotation(
      Slerp(body.Rotation(), LookRotation(Flat(EnemyFound->Position() - body.Position())), bot.DeltaTime() * turnRate));
}

void BotBehaviour::Chase() {
  if (CanCheckMyMoving) WatchForBeingStuck();
  const bool inRange = glm::distance(bot.Self().Position(), EnemyFound->Position()) <= Agent().stoppingDistance;
  // Head is called in range as well, so that the bot keeps turning towards a moving enemy.
  Head(inRange ? kCloseSpeed : kChaseSpeed, kChaseTurnRate);
  bot.animator->SetFloat("Speed_f", inRange ? 0 : kWalking);
  if (inRange && canShoot) Shoot();
}

// Compares two positions 60 s apart, whatever path lay between them, and removes a bot that ends
// within 5 of where it began. The flag stays down for 10 s more, so checks start at least 70 s
// apart.
void BotBehaviour::WatchForBeingStuck() {
  CanCheckMyMoving = false;
  bot.timers.After(60, "CheckMyMoving", [this, from = bot.Self().Position()] {
    if (glm::distance(from, bot.Self().Position()) < kStuckWithin) return bot.Remove();
    bot.timers.After(10, "EnableCheck", [this] { CanCheckMyMoving = true; });
  });
}

void BotBehaviour::Shoot() {
  canShoot = false;
  Object& muzzle = *bot.PointFire;
  muzzle.LookAt(EnemyFound->Position());
  // Only the pitch found by LookAt is kept, less 3 degrees. Yaw and roll are zero in local terms,
  // so sideways the shot follows whatever carries the muzzle.
  muzzle.SetLocalRotation(Euler(ToEuler(muzzle.Rotation()).x - kAimRaise, 0, 0));
  bot.animator->SetInteger("State", AnimationState::kArmed);
  Pulse("Fire", true, 0.7f, "DisFire");

  const auto hit =
      bot.GetClient().Get<Physics>().Raycast(muzzle.Position(), muzzle.Forward(), kShotLength, {.ignore = &bot.Self()});
  if (!hit) return;
  if (const Handle<FxMandid>& effects = bot.fxManeger ? bot.fxManeger : bot.fx)
    effects->View().Send(calls::FireReciveTargetFX, To::All, hit->point, bot.NameObject);
  const auto* target = hit->object->Find<FxDamage2>();
  target && target->pm ? HitPlayer(*target->pm) : HitScenery(*hit->object);
}

void BotBehaviour::HitPlayer(PlayerSettingScriptNow& victim) {
  // A hit draws a new firing distance, so the bot shifts its stand between shots.
  Agent().stoppingDistance = Dice().Float(50, 120);
  const float damage = bot.GetClient().prefs.Get(keys::DamageBotFloat, 0.2f);
  // The killer's name goes out ahead of the damage that is expected to finish the victim.
  if (VitalityOf(victim.Health - damage) == Vitality::Eliminated)
    victim.View().Send(calls::NameKiller, To::All, bot.NameObject);
  victim.View().Send(calls::TakeDamagee, To::AllBuffered, damage, HitDirection(bot.Self().Position(), victim.Self()));

  // Some rolls make the bot lean to one side or the other, two make it reload for 3 s, and the
  // rest do nothing.
  switch (Dice().Int(1, 19)) {
    case 5:
    case 6:
    case 7: return Pulse("leftright", kWalking, 0.8f, "ResetLeft");
    case 15:
    case 16:
    case 17: return Pulse("leftright", -kWalking, 0.8f, "ResetLeft");
    case 2:
    case 10: return StartReaction("Reload", 3);
  }
}

void BotBehaviour::HitScenery(Object& struck) {
  float& standOff = Agent().stoppingDistance;
  // A blocked shot brings the bot closer, but not below 20: 25 less 10 becomes 20. A distance
  // already under 20 is left alone, as max would raise it.
  if (standOff >= kClosestStand) standOff = std::max(standOff - Dice().Float(5, 20), kClosestStand);
  if (const int roll = Dice().Int(1, 9); roll == 2 || roll == 5) StartReaction("Jump_b", 0.7f);
  bot.Self().Get<WorldLink>().HitProp(struck);
}

void BotBehaviour::ApproachFallen() {
  Agent().stoppingDistance = kGloatingDistance;
  // The extra 1 lets a bot that halts just short of its stopping distance count as arrived.
  const bool arrived = glm::distance(bot.Self().Position(), EnemyFound->Position()) <= kGloatingDistance + 1;
  bot.animator->SetFloat("Speed_f", arrived ? 0 : kWalking);
  if (!arrived) return;
  mood_ = Mood::Gloating;
  const bool dances = Dice().Int(1, 4) == 2;
  if (dances) {
    bot.DrawWeapon(kWeaponsAfterGloating);
    bot.View().Send(calls::SwitchWeaponHand, To::All, bot.View().Id(), WeaponNumber::kEmptyHands);
    bot.animator->SetInteger("State", AnimationState::kUnarmed);
    bot.animator->SetInteger("DanceNumber", Dice().Int(1, 6));
  }
  // A dance lasts as long as the draw from 5 to 9 says; otherwise the bot picks up loot after 0.2
  // s.
  bot.timers.After(dances ? Dice().Int(5, 9) : 0.2f, "EndLaugeToPlayer", [this, dances] { EndLaugeToPlayer(!dances); });
}

void BotBehaviour::EndLaugeToPlayer(bool looted) {
  bot.animator->SetInteger(looted ? "PickUpItem" : "HandMoves", 1);
  bot.animator->SetInteger("State", AnimationState::kArmed);
  bot.animator->SetInteger("DanceNumber", 0);
  bot.DrawWeapon(kWeaponsAfterGloating);
  bot.ShowWeapon();
  Object* roamingPoint = bot.GetScene().FindWithTag(tags::kRoamingPoint);
  if (!roamingPoint) return;
  // From here Step walks the bot to this point, until the timer below starts a new hunt after 25
  // s.
  EnemyFound = roamingPoint;
  mood_ = Mood::Roaming;
  bot.timers.After(25, "FindEnemyIdonthaveEnemy", [this] { FindEnemyPlease(); });
}

void BotBehaviour::CrossZoneEdge(bool inward) {
  // This speed holds until Head next sets its own.
  if (EnemyFound) Agent().speed = inward ? kCloseSpeed : kFleeZoneSpeed;
}

void BotBehaviour::Stop() {
  Agent().Stop();
  bot.animator->SetInteger("DanceNumber", 0);
  // A pending stuck check would find a bot that can no longer move, and take away its bleed-out, loot and killer.
  for (const char* pending : {"CheckMyMoving", "EnableCheck", "EndLaugeToPlayer", "FindEnemyIdonthaveEnemy"})
    bot.timers.Cancel(pending);
}

void BotBehaviour::StartReaction(const char* parameter, float seconds) {
  bot.animator->SetBool(parameter, true);
  // One timer ends a reload and a jump alike, so that either ends whichever is showing.
  bot.timers.After(seconds, "ResetReload", [this] {
    bot.animator->SetBool("Reload", false);
    bot.animator->SetBool("Jump_b", false);
  });
}

// The timer keeps the bare pointer, so `parameter` must outlive it, as a string literal does.
void BotBehaviour::Pulse(const char* parameter, float value, float seconds, const char* timer) {
  bot.animator->SetFloat(parameter, value);
  bot.timers.After(seconds, timer, [this, parameter] { bot.animator->SetFloat(parameter, 0); });
}

}  // namespace zd
