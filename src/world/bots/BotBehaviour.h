#pragma once

#include "platform/scene/Object.h"

namespace zd {

class NavAgent;
class PlayerSettingScriptNow;
class Random;
class TakeAI;

/// What the master client's copy of a bot does while it stands: picks a player, chases and shoots him, gloats, roams.
class BotBehaviour {
 public:
  explicit BotBehaviour(TakeAI& whole) : bot(whole) {}

  /// Picks the first target, and moves into the sky near it.
  void FindEnemyPleaseFirst();
  void Step();
  void CoolDown();
  void CrossZoneEdge(bool inward);
  /// Ends all it does, for good.
  void Stop();

 private:
  enum class Mood { Hunting, Gloating, Roaming };

  NavAgent& Agent() const;
  Random& Dice() const;
  void FindEnemyPlease();
  void Head(float speed, float turnRate);
  void Chase();
  void WatchForBeingStuck();
  void Shoot();
  void HitPlayer(PlayerSettingScriptNow& victim);
  void HitScenery(Object& struck);
  void ApproachFallen();
  void EndLaugeToPlayer(bool looted);
  /// Starts a reload or a jump, which the timer "ResetReload" ends.
  void StartReaction(const char* parameter, float seconds);
  /// Sets an animation parameter, and clears it when the named timer runs.
  void Pulse(const char* parameter, float value, float seconds, const char* timer);

  TakeAI& bot;
  Handle<Object> EnemyFound;  ///< A player's avatar, or while roaming the roaming point.
  Mood mood_ = Mood::Hunting;
  int IsearchEnemy = 0;  ///< Failed picks in a row.
  bool canShoot = true;
  float timeNextShot = 5;
  bool CanCheckMyMoving = true;
};

}  // namespace zd
