#pragma once

#include "combat/BotTarget.h"
#include "world/bots/BotBehaviour.h"

namespace zd {

class Animator;
class FxMandid;
class Random;
struct Belongings;

/// A bot's network address, health and life: its fall from the sky, knock-down, elimination and loot. Only the master
/// client's copy decides; a copy whose client becomes master takes over.
class TakeAI final : public BotTarget {
 public:
  /// A blast, which counts on the master client only.
  void RpgOrGrendleDamage(float amount, float direction) override;
  /// Has every client remove this bot two seconds from now.
  void Remove();

  /// Takes one of the first `choices` of the guns that bots carry; `ShowWeapon` tells everyone.
  void DrawWeapon(int choices);
  void ShowWeapon();
  /// What one that carries this gun leaves when it is eliminated: the gun, and medicine one time in five.
  static Belongings Carried(int weapon, Random& random);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

  Handle<Object> PointFire;  ///< Where its shots start.
  Handle<Animator> animator;
  Handle<FxMandid> fxManeger;  ///< The scene's effects relay.
  Handle<FxMandid> fx;         ///< Its own, for a scene that has none.

  std::string NameObject;  ///< Streamed after its health.

 private:
  enum class Life { Copy, Falling, Landed, Moving };

  void Hurt(float amount);
  void BeBorn();
  void Fall();
  void Land();
  void Goooo();
  void SetClothesAndNameObject();
  void Every5SecBot();
  void Every1sECForDeath();
  void DropLoot();

  BotBehaviour behaviour_{*this};
  Life life_ = Life::Copy;
  bool bornHere_ = false;
  float fallSpeed_ = 0;
  int RandomClothes = 0;
  int NumberRandomWeapon = 0;
  int announcements_ = 0;
  bool IsOutBlueZone = false;
  bool IamDeadBot = false;  ///< Knocked down.
  bool candeadBot = false;  ///< For two seconds now.
  bool EndBotLife = false;
};

}  // namespace zd
