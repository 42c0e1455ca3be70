/*
 * Advances a Client by hand in frames of 0.02 s, so a test decides how much time passes between
 * what it does to a scene and what it checks. Witness writes its callbacks to a list fetched from
 * its own client, and the routines count through references to the test's locals. The expected
 * numbers follow from frame counts: 50 frames are one second.
 */
#include <gmock/gmock.h>

#include "platform/scene/Client.h"

namespace zd {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

void Play(Client& client, int frames) {
  while (frames-- > 0) client.Tick(0.02f);
}

struct Witness final : Component {
  void Note(const char* event) { GetClient().Get<Events>().push_back(event); }
  void Awake() override { Note(partner ? "awake with partner" : "awake"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  Handle<Object> partner;
};

Routine CountSeconds(int& count) {
  // The count goes up after a wait ends, not before, and the loop has no exit: the routine runs
  // until it is stopped from outside.
  for (;; ++count) co_await Seconds(0.99f);
}

Routine CountOnceAllowed(const bool& allowed, int& count) {
  co_await Until([&allowed] { return allowed; });
  co_await CountSeconds(count);
}

TEST(Scene, ACopyLivesThroughItsCallbacksInOrder) {
  Client client;
  // Awake reports a partner although it is assigned after Add returns, so Awake has to wait until
  // the recipe has run to its end.
  const Template recipe{"Crate", [](Object& root) { root.Add<Witness>().partner = root.AddChild("Lid"); }};
  const Handle<Object> copy = client.scene.Instantiate(recipe);
  const Handle<Object> lid = copy->Get<Witness>().partner;
  EXPECT_EQ(client.scene.Find("Crate(Clone)"), lid->Parent());
  copy->Destroy();
  // Destroy is deferred: the handle still holds here, and the copy gets one complete frame before
  // it is disabled and destroyed. The second frame adds no event.
  EXPECT_TRUE(copy);
  Play(client, 2);
  EXPECT_THAT(client.Get<Events>(),
              ElementsAre("awake with partner", "start", "fixed", "update", "late", "disable", "destroy"));
  EXPECT_FALSE(copy || lid);
  EXPECT_EQ(client.scene.ObjectCount(), 0u);
}

TEST(Scene, TimersOutlastDeactivationButRoutinesAndSearchesDoNot) {
  Client client;
  Object& parent = client.scene.Create("Parent");
  Component& owner = parent.AddChild("Child").SetTag("Tag").Add<Component>();
  int ticks = 0, once = 0, seconds = 0;
  bool allowed = false;
  owner.timers.Every(0, 1, "Tick", [&] { ++ticks; });
  for (const char* name : {"Kept", "Kept", "Cancelled", "Cancelled"}) owner.timers.After(3, name, [&] { ++once; });
  owner.timers.Cancel("Cancelled");
  owner.StartRoutine(CountOnceAllowed(allowed, seconds));
  Play(client, 50);
  allowed = true;
  Play(client, 60);
  parent.SetActive(false);
  Play(client, 100);
  // The owner is deactivated at 2.2 s of 4.2 s. Ticks fall at 0, 1, 2, 3 and 4 s, and both Kept
  // timers at 3 s, since equal names do not replace each other. The routine starts counting at 1
  // s, reaches 1 near 2 s and is stopped before the next.
  EXPECT_EQ(std::tuple(ticks, once, seconds), std::tuple(5, 2, 1));
  EXPECT_EQ(client.scene.FindWithTag("Tag"), nullptr);
  EXPECT_EQ(client.scene.Named("Child").size(), 1u);

  // Destruction comes at 4.7 s, before the tick due at 5 s.
  parent.Destroy(0.5f);
  Play(client, 200);
  EXPECT_EQ(ticks, 5);
}

TEST(Scene, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
  Client client;
  Object& parent = client.scene.Create("Parent", {10, 0, 0});
  Object& child = parent.AddChild("Child", {0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(10, 0, 1));
  // The child's offset (0, 0, 1) turns to (1, 0, 0) and doubles, which puts it at x = 10 + 2.
  parent.SetRotation(Euler(0, 90, 0)).SetLocalScale(Vec3(2));
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
}

TEST(Scene, LoadingKeepsOnlyWhatAskedToStay) {
  const auto build = [](Scene& scene) {
    scene.Create("Passing");
    scene.Create("Staying").KeepAcrossLoads();
  };
  Client client(1, std::make_shared<Catalog>(Catalog{{{"First", build}, {"Second", [](Scene&) {}}}}));
  client.LoadScene(0);
  Play(client, 1);
  client.LoadScene("Second");
  Play(client, 1);
  EXPECT_EQ(client.scene.Index(), 1);
  EXPECT_TRUE(client.scene.Find("Staying"));
  EXPECT_FALSE(client.scene.Find("Passing"));
}

TEST(Client, TwoShareNothingAndASeedRepeatsTheRun) {
  const auto start = [](Client& client) {
    client.scene.Create("Dice").Add<Component>().timers.Every(
        0, 0.1f, "Roll", [&client] { client.Get<Events>().push_back(std::to_string(client.random.Int(1, 1000))); });
  };
  Client first(7), twin(7), other(8);
  for (Client* client : {&first, &twin, &other}) start(*client);
  for (int frame = 0; frame < 50; ++frame) {
    // The twins start and tick in different positions among the three, so a generator shared
    // between clients would give them different rolls.
    for (Client* client : {&first, &other, &twin}) Play(*client, 1);
  }
  EXPECT_EQ(first.Get<Events>().size(), 11u);
  EXPECT_EQ(first.Get<Events>(), twin.Get<Events>());
  EXPECT_NE(first.Get<Events>(), other.Get<Events>());
}

}  // namespace
}  // namespace zd
