// Trees, cars, shelves and tables.

#include "content/island/IslandParts.h"
#include "content/models/Palette.h"
#include "content/sounds/Sounds.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "world/breakable/DamageTree.h"
#include "world/detail/FarAndNear.h"

namespace zd::island {
namespace {

// The axe takes 0.1.
constexpr float kCarHealth = 0.8f;
// A quarter of a car's, or two of the axe's blows against eight.
constexpr float kFurnitureHealth = 0.2f;

// One graph, shared by every breakable made here. The swings shrink from 2.5 to 1.8 to 0.8, and
// the last key is zero, so the return to rest shows no jump.
const AnimationGraphRef& Shudder() {
  static const AnimationGraphRef kGraph =
      Reaction("Run", Clip::Once(0.5f).Turn("", {Vec3(0), {2.5f, 0, 1}, {-1.8f, 0, -1}, {0.8f, 0, 0.4f}, Vec3(0)}));
  return kGraph;
}

// The materials are made once, one per accent colour, and shared by the cars. Any number is valid
// because it wraps round.
const MaterialRef& CarPaint(std::size_t number) {
  static const auto kPaints = [] {
    std::vector<MaterialRef> paints;
    for (const Color color : palette::kAccents) paints.push_back(MakeMaterial({.color = color}));
    return paints;
  }();
  return kPaints[number % kPaints.size()];
}

/// The intact look: the whole mesh from near by, the distant one from afar.
Object& AddStandIn(Object& object, const BreakableModel& model, const std::vector<MaterialRef>& materials) {
  // A separate child, so it can be hidden without touching the collider and the battered mesh on
  // the parent. The distant mesh starts inactive.
  Object& standIn = object.AddChild("TempTree");
  standIn.Add<MeshRenderer>(model.whole, materials);
  Object& distant = standIn.AddChild("SmallMesh").SetActive(false);
  distant.Add<MeshRenderer>(model.distant, materials);
  auto& detail = standIn.Add<FarAndNear>();
  detail.SmallMesh = distant;
  detail.NeedMoreDistance = true;
  return standIn;
}

void SetKind(DamageTree& damage, BreakableKind kind) {
  damage.IsTree = IsTree(kind);
  damage.IsNewWayOther = !IsTree(kind);
  damage.IsCar = kind == BreakableKind::Car;
  damage.IsShopShelf_01 = kind == BreakableKind::TallShelf;
  damage.IsShopShelf_02 = kind == BreakableKind::LowShelf;
  damage.IsTable = kind == BreakableKind::Table;
  damage.HealthNotTree = damage.IsCar ? kCarHealth : kFurnitureHealth;
  damage.AttackTree = SoundOf(damage.IsCar ? Sfx::MetalHit : Sfx::WoodHit);
}

}  // namespace

// Two states with instant changes. Only `Rest` listens for the trigger, so a new one can't restart
// `Hit` halfway; the clip has to reach its end first.
AnimationGraphRef Reaction(std::string_view trigger, Clip clip) {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Triggers({trigger}).State("Rest").State("Hit", std::move(clip));
  graph->Go("Rest", "Hit", {Param(std::string(trigger))}, 0).GoAtEnd("Hit", "Rest", {}, 0);
  return graph;
}

// It moves colliders, so it must pose whether or not anybody looks.
void AddHitAnimator(Object& object, AnimationGraphRef graph) {
  // Starts disabled and has to be switched on before it can play.
  object.Add<Animator>(std::move(graph), Animator::Posing::Always).SetEnabled(false);
}

ParticleEffect Debris(Color color, int count, float radius) {
  // Wider bursts throw larger chips: a radius of 1 starts them at 0.49, a radius of 9 at 1.61.
  return {.shape = ParticleEffect::Shape::Chip,
          .count = count,
          .lifetime = 0.7f,
          .speed = 14,
          .spread = 110,
          .radius = radius,
          .gravity = 40,
          .startSize = 0.35f + radius * 0.14f,
          .endSize = 0.2f,
          .startColor = color,
          .endColor = color.Shaded(0.8f)};
}

Object& AddExplosion(Object& parent, Vec3 localPosition, const ParticleEffect& effect) {
  Object& explosion = parent.AddChild("Expotion", localPosition).SetActive(false);
  explosion.Add<ParticleSystem>(effect, true);
  return explosion;
}

Object& AddBreakable(Scene& scene, const IslandLayout::Breakable& plan, std::size_t number) {
  const BreakableModel& model = ModelOf(plan.kind);
  std::vector<MaterialRef> materials;
  // Whole-number arithmetic: cars 0, 1, 2 and 3 ask for paints 0, 2, 4 and 7, so neighbours don't
  // simply follow the palette.
  if (plan.kind == BreakableKind::Car) materials = {CarPaint(number * 7 / 3)};

  Object& object = scene.Create(plan.name, plan.spot.position, plan.spot.Rotation()).SetLocalScale(Vec3(plan.scale));
  object.Add<BoxCollider>(model.solid.size, model.solid.center);
  object.Add<MeshRenderer>(IsTree(plan.kind) ? model.battered : nullptr, materials).SetEnabled(false);
  AddHitAnimator(object, Shudder());

  auto& damage = object.Add<DamageTree>();
  SetKind(damage, plan.kind);
  damage.TempTree = AddStandIn(object, model, materials);
  // These chips fly faster and spread less than the explosion's: 14 * 1.4 = 19.6 over a spread of
  // 40 instead of 110.
  ParticleEffect chips = Debris(IsTree(plan.kind) ? palette::kTimber : model.debris, 14, 1);
  chips.speed *= 1.4f;
  chips.spread = 40;
  damage.TreeEfeect[0] = object.Add<ParticleSystem>(chips);
  damage.Expotion = AddExplosion(object, kUp * model.debrisHeight, Debris(model.debris, 70, model.debrisHeight * 0.9f));
  return object;
}

}  // namespace zd::island
