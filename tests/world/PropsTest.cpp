/*
 * Checks how breakable props, a light box and doors change over time. Most tests build bare
 * objects in a single client and advance it by hand with Wait; the door test needs a whole
 * skirmish, because it compares the same door on two clients. Handles show whether an object has
 * been destroyed once its delay has run out.
 */
#include <gtest/gtest.h>

#include "content/scenes/GameCatalog.h"
#include "harness/Skirmish.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Client.h"
#include "world/WorldLink.h"
#include "world/breakable/Breakage.h"
#include "world/breakable/BuiltProps.h"
#include "world/fixtures/DoorScript.h"
#include "world/fixtures/LightItem.h"

namespace zd {
namespace {

// Advances in ticks of 0.1 s, so delays are measured to that step. Rounding keeps a quotient just
// under a whole number from losing a tick: 1.2 s gives 12.
void Wait(Client& client, float seconds) {
  for (int i = 0; i < RoundToInt(seconds / 0.1f); ++i) client.Tick(0.1f);
}

TEST(BuiltProps, AForwardPropFallsOnTheSecondHitAndAnUpPropOnTheThird) {
  Client client;
  Object& forward = client.scene.Create("1001");
  const auto& box = forward.Add<BoxCollider>();
  auto& panel = forward.Add<DamProp>();
  // The result is true on the hit that breaks the panel, and its collider is off at once, with no
  // tick in between.
  EXPECT_FALSE(panel.GetDamage(0.1f));
  EXPECT_TRUE(panel.GetDamage(0.1f));
  EXPECT_FALSE(box.IsEnabled());

  Object& up = client.scene.Create("1002");
  up.Add<DamMasPropTw>();
  auto& piece = up.AddChild("Plank").Add<DamagePropTwo>();
  // The hits land on the plank, but the name it reports is that of its master, not "Plank".
  piece.Master = up;
  EXPECT_FALSE(piece.MathDamage(0.1f));
  EXPECT_FALSE(piece.MathDamage(0.1f));
  EXPECT_TRUE(piece.MathDamage(0.1f));
  EXPECT_EQ(piece.NameObject(), "1002");
}

TEST(BreakByKind, BreaksOnlyAnObjectOfThatKindAndOnlyOnce) {
  Client client;
  // Has the same name and was created first but carries nothing breakable, so the search must pass
  // over it instead of stopping at the first match.
  const Handle<Object> namesake = client.scene.Create("1002");
  // Inactive on purpose: the prop must be found all the same.
  const Handle<Object> prop = client.scene.Create("1002", {1, 2, 3}).SetActive(false);
  prop->Add<DamMasPropTw>();
  // Each mismatched kind, the empty one included, must return nothing and leave the prop whole for
  // the call that follows.
  for (const char* kind : {"Forward", "Tree", "Wall", "Bot", ""}) EXPECT_FALSE(BreakByKind(client.scene, "1002", kind));
  // A successful break returns the position of the prop it broke, which tells it from the
  // namesake.
  EXPECT_EQ(BreakByKind(client.scene, "1002", "Square"), Vec3(1, 2, 3));
  EXPECT_FALSE(BreakByKind(client.scene, "1002", "Up"));
  Wait(client, 1.2f);
  EXPECT_FALSE(prop);
  EXPECT_TRUE(namesake);
}

TEST(LightItem, TheLightCountsFromTheLastApproachAndAnOpenedBoxGoes) {
  Client client;
  const Handle<Object> box = client.scene.Create("Box");
  auto& item = box->Add<LightItem>();
  item.LightSpot = box->AddChild("Spot").SetActive(false);
  // The second approach comes at 4 s and the light is still on at 8 s, then off at 10 s. It thus
  // lasts between 4 and 6 s from the latest approach; counted from the first, it would be out by 8
  // s.
  for (int approach = 0; approach < 2; ++approach) {
    item.DoLight();
    Wait(client, 4);
    EXPECT_TRUE(item.LightSpot->IsActive());
  }
  Wait(client, 2);
  EXPECT_FALSE(item.LightSpot->IsActive());

  item.ThisGameobject = box;
  item.ParticalSmoke = box->AddChild("Smoke").SetActive(false);
  item.OpenBox();
  // The box must outlive its smoke for a while: it still stands at 3.2 s and is gone by 3.7 s.
  Wait(client, 3.2f);
  EXPECT_TRUE(item.ParticalSmoke->IsActive());
  Wait(client, 0.5f);
  EXPECT_FALSE(box);
}

TEST(Doors, EveryClientsLeafLetsPlayersThroughForHalfASecondAfterEachToggle) {
  Rig rig{GameCatalog()};
  const auto players = StartSkirmish(rig, 2);
  const std::string door = players[0]->client.scene.FindFirst<DoorScript>()->Self().Name();
  std::vector<const BoxCollider*> boxes;
  for (const ScriptedPlayer* player : players) {
    for (const Object* leaf : player->client.scene.Named(door)) {
      // The collider sits on a child of the named object, and objects of that name without such a
      // child add nothing. The size check below expects one collider per client.
      for (const Object* child : leaf->Children()) {
        if (const auto* box = child->Find<BoxCollider>()) boxes.push_back(box);
      }
    }
  }
  ASSERT_EQ(boxes.size(), players.size());
  for (int toggle = 0; toggle < 2; ++toggle) {
    // As the door's prompt does.
    players[0]->Avatar().Self().Get<WorldLink>().DoorIsChange(door);
    // On each client, from the toggle that reached it until its leaf is solid again.
    std::vector<std::optional<double>> offAt(boxes.size()), onAt(boxes.size());
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          // Runs after each step and keeps the first time each collider is seen off, then the
          // first time it is seen on again. Requiring the off time first stops a leaf that the
          // toggle has not yet reached from counting as solid again.
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!offAt[i] && !boxes[i]->IsEnabled()) offAt[i] = rig.Now();
            if (offAt[i] && !onAt[i] && boxes[i]->IsEnabled()) onAt[i] = rig.Now();
          }
          return std::ranges::all_of(onAt, [](auto at) { return at.has_value(); });
        },
        2));
    // Each client is timed by its own off and on, so a late arrival of the toggle does not matter;
    // the tolerance covers times read at whole frames.
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_NEAR(*onAt[i] - *offAt[i], 0.5, 0.03) << toggle << " " << i;
  }
}

}  // namespace
}  // namespace zd
