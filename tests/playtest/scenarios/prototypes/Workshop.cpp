/*
 * Provides the bare scene in which the prototype scripts are tried, and registers the one scenario
 * that plays them all. The constructor adds a client to the rig and gives it a camera, a canvas, a
 * floor and a sun; the other methods furnish objects or tap keys. Several Workshops can share one
 * rig, each with its own client.
 */
#include "playtest/scenarios/prototypes/Workshop.h"

#include "common/Tags.h"
#include "content/screens/Kit.h"
#include "platform/animation/Animator.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace zd {
namespace {

// Each function makes its own rig, so nothing carries over from one to the next.
void PlayPrototypes(const Playtest& playtest) {
  for (const auto play : {PlayGridBuilder, PlayGrabKit, PlayTeamAI, PlaySmallScripts}) play(playtest);
}

const Scenario kPrototypes{"prototypes",
                           "The builder, the grab kit, the team AI and the small scripts, each in a scene", 1,
                           PlayPrototypes, Scenario::Cast::Fixed};

}  // namespace

// The members from scene to canvas are built from client or from each other, so the class must
// declare them in this order.
Workshop::Workshop(Rig& on)
    : rig(on),
      client(rig.AddClient()),
      scene(client.scene),
      input(client.Get<Input>()),
      camera(scene.Create("Camera", {0, 2, 0}).SetTag(tags::kMainCamera).Add<Camera>().Self()),
      canvas(kit::Layer(scene, "Canvas")) {
  // Two units high with its centre at y = -1, so the ground surface lies at y = 0. It reaches from
  // x = -260 to 60 and from z = -140 to 180.
  MakeBlock(scene.Create("Floor", {-100, -1, 20}).SetTag(tags::kTerrain), {320, 2, 320}, Rgb(0x79b84a));
  scene.Create("Sun", Vec3(0), Euler(50, 30, 0)).Add<Light>(Light::Kind::Directional, kWhite, 0.6f);
}

// Gives the object a mesh and a collider of the same size and returns that same object, so calls
// can be nested.
Object& Workshop::MakeBlock(Object& object, Vec3 size, Color color) {
  object.Add<MeshRenderer>(MeshBuilder().Paint(color).Box(Vec3(0), size).Build());
  return object.Add<BoxCollider>(size).Self();
}

// The graph has a single state and exists for its parameters, which scripts set and read by name.
// A script that uses another name needs it added here.
Animator& Workshop::Animate(Object& object) {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Floats({"Speed_f", "speed", "leftright"}).Ints({"WeaponType_int", "State"}).Bools({"Fire", "PickUpItem"});
  graph->Triggers({"Shoot_b", "Death_b", "Jump_b", "Grounded"}).State("Idle");
  return object.Add<Animator>(graph);
}

Label& Workshop::AddLabel() {
  // The number of labels already there sets the height, so the first is at 330, the second at 300,
  // and none covers another.
  return kit::Text(canvas, "Label", Centered({400, 30}, {-400, 330 - 30.0f * canvas.Children().size()}), "");
}

// No step runs between press and release, so this is a tap. A test that needs a key held down must
// call Press and Release itself.
void Workshop::Strike(InputKey key) {
  input.Press(key);
  input.Release(key);
  rig.Step();
  rig.Step();
}

}  // namespace zd
