#include <gtest/gtest.h>

#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"

namespace zd {
namespace {

/// One player landed on the street, with a gun that has no rounds.
struct EmptyGun : testing::Test {
  EmptyGun() {
    Give(me, {"UMP9"});
    Press(rig, me, "AutoFireButton");
    if (!avatar.inventory.DrawnGun()) Press(rig, me, "Slot1");
  }

  Rig rig{GameCatalog()};
  ScriptedPlayer& me = *StartSkirmish(rig, 1).front();
  PlayerSettingScriptNow& avatar = me.Avatar();
};

TEST_F(EmptyGun, AHeldTriggerHoldsUpNoCooldown) {
  ASSERT_EQ(avatar.inventory.ammunition.Gshdh_Bullets[*GunNumber("UMP9")], 0);
  Press(rig, me, "BuildButton");
  me.Hold("Firejoystick");
  rig.Run(0.5);
  const int wood = avatar.building.Wood();
  Press(rig, me, "PropUpButton");
  ASSERT_LT(avatar.building.Wood(), wood);

  // The next prop may be built a second after the last, rounded up to whole frames.
  rig.Run(1 + 2 * Rig::kFrameSeconds);
  const int left = avatar.building.Wood();
  Press(rig, me, "PropUpButton");
  EXPECT_LT(avatar.building.Wood(), left);
}

}  // namespace
}  // namespace zd
