#pragma once

#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/net/NetworkComponent.h"
#include "prototypes/Countdown.h"

/// An older kind of bot: two teams that hunt each other on the second map, with their companions.
namespace zd {

/// Joins a team, walks to a member of the other one and shoots at it, from afar and from close by in turns.
class NavPathForMap2Slashers final : public NetworkComponent {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  Handle<NavAgent> agentt;
  Handle<Object> weapon, FireFX, PointFireShoot;
  Handle<Object> ME;  ///< Destroyed after its death.
  float range = 100;

  // Streamed.
  std::string Tag;
  float Health = 1;
  bool FireFxBoolActive = false, shotgunActive1 = false;

 private:
  void StepStart();
  void Act();
  void Shoot(float reach);
  void FollowEnemy();
  void FindEnemies();
  void DrawEnemy();
  void CoolDown();

  Handle<Animator> animator;
  int team1orteam2 = 0;  ///< 0 until drawn.
  bool placed_ = false;
  bool dead_ = false;
  bool SlasherMode = false;  ///< Ranged rather than close.
  Vec3 whatistarget{0};
  std::vector<Handle<Object>> targetEnimes;
  Handle<Object> enemy_;
  bool startSetTarger = false;
  bool maySearchAgain_ = true;
  bool canShoot = true;
  Countdown time_slashers{60}, time_startMove{5}, time_Change_TargetEnimes{10}, timeNextShot{2};
};

/// Wanders for a while, stops, and is gone.
class NavPathForMap2NotSlashers final : public Component {
 public:
  void Start() override;
  void Update() override;

  Handle<NavAgent> agentt;
  Handle<Object> weapon, aiplayernotslasher;

 private:
  void Wander();

  Handle<Animator> animator;
  bool started_ = false, stopped_ = false;
  bool SlasherMode = false;
  Countdown time_slashers{60}, time_startMove{5}, time_death{0};
};

/// Draws an outfit, streams its number, and shows it.
class AIManagerMap2Slashers : public NetworkComponent {
 public:
  void Awake() override;
  void Start() override;

  std::vector<Handle<Object>> selectorArr;  ///< At least 30; the first is never drawn.

 protected:
  void DrawOutfit();
  void ShowOutfit();

 private:
  int numClothe = 0;
};

/// The same with a team id, showing the streamed outfit and a weapon every ten seconds.
class PlayerManagerAI final : public AIManagerMap2Slashers {
 public:
  void Start() override;
  void Update() override;

  Handle<Object> weaponAI;

 private:
  Countdown soso{0.5f};
};

/// Joins any room of this mode, or makes one.
class SearchOrCreateSlasher final : public NetworkComponent {
 public:
  void Start() override;
  void OnRandomJoinFailed() override;
};

}  // namespace zd
