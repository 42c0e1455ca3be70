#include "world/breakable/DamageTree.h"

#include "platform/audio/Soundscape.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Client.h"
#include "world/Showing.h"
#include "world/breakable/Breakage.h"
#include "world/breakable/PartHousesAndOther.h"
#include "world/detail/FarAndNear.h"

namespace zd {
namespace {

constexpr float kAnimationDelay = 0.15f;
constexpr float kEffectDelay = 0.5f;
constexpr float kRemovalDelay = 0.7f;

}  // namespace

bool DamageTree::GetDamage(float damage) {
  ShowBrokenLook();
  timers.After(kEffectDelay, "TreeEffect", [this] { TreeEffect(); });
  timers.After(kAnimationDelay, "TreeAnimition", [this] { PlayHitAnimation(*this, "Run"); });
  // With IsTree false and HealthNotTree left at 0, the first hit already fells it: 0 - 0.1 is
  // below the limit.
  return WearDown(IsTree ? health : HealthNotTree, damage);
}

void DamageTree::DestoryThis() {
  broken_ = true;
  SetActive(Expotion, true);
  // The 0.7 seconds outlast the 0.5 before TreeEffect, so the last hit's effect can start before
  // the object goes.
  Self().Destroy(kRemovalDelay);
}

MeshRef DamageTree::BrokenMesh() const {
  const PartHousesAndOther* table = IsNewWayOther ? PartHousesAndOther::In(GetScene()) : nullptr;
  if (!table) return nullptr;
  if (IsCar) return table->Car;
  if (IsShopShelf_01) return table->ShopShelf_01;
  if (IsShopShelf_02) return table->ShopShelf_02;
  return IsTable ? table->Table : nullptr;
}

void DamageTree::ShowBrokenLook() {
  if (auto* renderer = Self().Find<MeshRenderer>()) {
    // A null mesh means that none was chosen, and the renderer keeps the one it has.
    if (MeshRef mesh = BrokenMesh()) renderer->mesh = std::move(mesh);
    renderer->SetEnabled(true);
  }
  Enable<MeshRenderer>(TempTree, false);
  if (auto* detail = TempTree ? TempTree->Find<FarAndNear>() : nullptr) detail->IsObjectGetHit = true;
}

void DamageTree::TreeEffect() {
  for (const Handle<ParticleSystem>& effect : TreeEfeect) {
    if (effect) effect->Play();
  }
  if (AttackTree) GetClient().Get<Soundscape>().PlayAt(AttackTree, Self().Position());
}

}  // namespace zd
