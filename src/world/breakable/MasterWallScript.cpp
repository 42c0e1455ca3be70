/*
 * Shows hits on a house wall and breaks it. GetDamage draws MyPart for the animation and hides it
 * afterwards if the house is still whole; Destoryyy replaces the whole mesh with the part slots
 * and switches this wall off.
 */
#include "world/breakable/MasterWallScript.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "world/Showing.h"
#include "world/breakable/Breakage.h"
#include "world/breakable/PartHousesAndOther.h"

namespace zd {
namespace {

constexpr float kAnimationDelay = 0.15f;

// This number indexes the mesh table, so reordering the children of a house changes which mesh a
// slot gets.
std::size_t PlaceAmongSiblings(const Object& object) {
  if (!object.Parent()) return 0;
  const std::vector<Object*>& siblings = object.Parent()->Children();
  return std::ranges::find(siblings, &object) - siblings.begin();
}

}  // namespace

void MasterWallScript::Awake() {
  const TybeHouse* house = IsNewWayHouses && Self().Parent() ? Self().Parent()->Find<TybeHouse>() : nullptr;
  if (!house) return;
  if (house->TybeHouseNum == TybeHouse::kHouse1) IsHouse1 = true;
  if (house->TybeHouseNum == TybeHouse::kHouse2) IsHouse1 = false;
  if (house->TybeHouseNum == TybeHouse::kWarehouse) IsWarehouse = true;
}

bool MasterWallScript::GetDamage(float damage) {
  ShowPart(MyPart);
  timers.After(kAnimationDelay, "PartWallEffect",
               [this] { PlayHitAnimation(*this, "go", [this] { HideMyPartIfHouseIsWhole(); }); });
  // At 100 health and 50 a hit, the first hit leaves 50 and the second reports that the wall is
  // done.
  return WearDown(health, damage);
}

void MasterWallScript::Destoryyy() {
  for (const Handle<Object>& slot : OtherPart) ShowPart(slot);
  SetActive(AllParts, false);
  SetActive(Expotion, true);
  SetActive(Expotion2, true);

  Enable<MeshRenderer>(Self(), false);
  Enable<Animator>(Self(), false);
  for (Object* child : Self().Children()) child->SetActive(false);
  Self().SetActive(false);
  // IsBroken reads this flag, so it is what keeps BreakByKind from breaking the wall twice.
  SetEnabled(false);
}

void MasterWallScript::ShowPart(const Handle<Object>& slot) const {
  MeshRenderer* renderer = slot ? slot->Find<MeshRenderer>() : nullptr;
  if (!renderer) return;
  if (const PartHousesAndOther* table = IsNewWayHouses ? PartHousesAndOther::In(GetScene()) : nullptr) {
    const auto& meshes = IsWarehouse ? table->WarehouseParts : IsHouse1 ? table->Houses1Parts : table->Houses2Parts;
    if (const std::size_t place = PlaceAmongSiblings(*slot); place < meshes.size()) renderer->mesh = meshes[place];
  }
  renderer->SetEnabled(true);
}

void MasterWallScript::HideMyPartIfHouseIsWhole() const {
  const MeshRenderer* whole = AllParts ? AllParts->Find<MeshRenderer>() : nullptr;
  // Once a wall has fallen, AllParts is inactive and no longer draws this place, so MyPart has to
  // stay visible.
  if (whole && whole->IsRunning()) Enable<MeshRenderer>(MyPart, false);
}

}  // namespace zd
