#pragma once

#include <gtest/gtest.h>

#include "combat/BotTarget.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "platform/physics/Colliders.h"

/// Players on the island's street, ready to fight.

namespace zd {

/// A bot that only stands there, and has two colliders.
class Dummy final : public BotTarget {
 public:
  void Awake() override {
    View().On(calls::TakeDamageAI, *this, [this](float amount) { Health -= amount; });
  }
  void RpgOrGrendleDamage(float amount, float) override { Health -= amount; }
};

/// Two players on the street, the first facing the second from 20 units away.
class Fight : public testing::Test {
 protected:
  explicit Fight(bool asSquad = false) : players(StartSkirmish(rig, 2, asSquad)) {
    me.Place(OnStreet(0, -4), OnStreet(20, -4));
    other.Place(OnStreet(20, -4), OnStreet(0, -4));
    rig.Run(1);
  }

  Dummy& AddDummy(const std::string& name, Vec3 position) {
    for (ScriptedPlayer* player : players) {
      player->client.scene.Build([&] {
        Object& body = player->client.scene.Create(name, position).SetTag(tags::kBot);
        body.Add<NetworkView>(900);
        body.Add<CapsuleCollider>(1, 5, kUp * 2.5f);
        body.Add<SphereCollider>(1, kUp);
        body.Add<Dummy>();
      });
    }
    return me.client.scene.Find(name)->Get<Dummy>();
  }

  /// A dummy on this client alone, with one round collider.
  static Dummy& AddLocalDummy(Scene& scene, Vec3 position, float radius) {
    static int nextView = 950;
    Dummy* dummy = nullptr;
    scene.Build([&] {
      Object& body = scene.Create("Dummy", position).SetTag(tags::kBot);
      body.Add<NetworkView>(nextView++);
      body.Add<SphereCollider>(radius);
      dummy = &body.Add<Dummy>();
    });
    return *dummy;
  }

  int& Magazine(const char* gun) { return inventory.ammunition.Gshdh_Bullets[*GunNumber(gun)]; }

  Rig rig{GameCatalog()};
  std::vector<ScriptedPlayer*> players;
  ScriptedPlayer &me = *players[0], &other = *players[1];
  PlayerSettingScriptNow& avatar = me.Avatar();
  Inventory& inventory = avatar.inventory;
};

class SquadFight : public Fight {
 protected:
  SquadFight() : Fight(true) {}
};

}  // namespace zd
