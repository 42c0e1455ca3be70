/*
 * Applies hits to props, trees and walls, and keeps breakages and doors in step between clients. A
 * hit method finds which breakable component the target has, damages the local copy and passes the
 * result to Settle, which breaks it and tells the others once it is used up. DestoryProp is the
 * receiving end, where the name and kind pick what to break.
 */
#include "world/WorldLink.h"

#include "combat/BotTarget.h"
#include "common/Calls.h"
#include "platform/audio/Soundscape.h"
#include "world/breakable/Breakage.h"
#include "world/breakable/BuiltProps.h"
#include "world/breakable/DamageTree.h"
#include "world/breakable/MasterWallScript.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

constexpr float kHitDamage = 0.1f, kWallDamage = 50;
constexpr float kBotRemovalDelay = 2;

}  // namespace

void WorldLink::Awake() {
  View().On(calls::DestoryProp, *this, &WorldLink::DestoryProp);
  View().On(calls::DoorChangee, *this, [this](const std::string& door) { DoorScript::ChangeNamed(GetScene(), door); });
}

WorldLink::Outcome WorldLink::HitProp(const Object& target) {
  if (auto* wall = target.Find<DamProp>()) {
    return Settle(
        wall->GetDamage(kHitDamage), target, [wall] { wall->DestoryThis(); }, "Forward");
  }
  auto* piece = target.Find<DamagePropTwo>();
  // A further hit on a broken prop stops here, so its fall is not announced twice.
  if (!piece || piece->Master->Get<DamMasPropTw>().IsBroken()) return Outcome::Unharmed;
  return Settle(
      piece->MathDamage(kHitDamage), *piece->Master, [piece] { piece->Destorythis(); }, "Up");
}

WorldLink::Outcome WorldLink::HitTimber(const Object& target) {
  if (auto* tree = target.Find<DamageTree>()) {
    if (tree->IsBroken()) return Outcome::Unharmed;
    return Settle(
        tree->GetDamage(kHitDamage), target, [tree] { tree->DestoryThis(); }, "Tree");
  }
  auto* piece = target.Find<ChildWallScript>();
  if (!piece) return Outcome::Unharmed;
  // The piece takes the damage and is broken, but the others are told its master's name.
  return Settle(
      piece->MathDamage(kWallDamage), *piece->Master, [piece] { piece->Destorythis(); }, "Wall");
}

// Sent to all, so the sender's own door also moves through the handler set in Awake, unlike a
// breakage, which is done locally first.
void WorldLink::DoorIsChange(const std::string& door) { View().Send(calls::DoorChangee, To::All, door); }

WorldLink::Outcome WorldLink::Settle(bool usedUp, const Object& named, const std::function<void()>& breakHit,
                                     const std::string& kind) {
  if (!usedUp) return Outcome::Damaged;
  // The copy that was hit breaks here: another may bear the same name. Only the others are told by name.
  breakHit();
  if (BoomWood) GetClient().Get<Soundscape>().PlayAt(BoomWood, named.Position());
  View().Send(calls::DestoryProp, To::Others, named.Name(), kind);
  return Outcome::Broken;
}

void WorldLink::DestoryProp(const std::string& name, const std::string& kind) const {
  if (kind == "Bot") {
    // It is for the bot whose view carries it: two may bear one name, and a copy may bear none yet.
    if (Self().Find<BotTarget>()) Self().Destroy(kBotRemovalDelay);
  } else if (const auto place = BreakByKind(GetScene(), name, kind); place && BoomWood) {
    // The condition above has already done the breaking, so that happens even without a sound to
    // play.
    GetClient().Get<Soundscape>().PlayAt(BoomWood, *place);
  }
}

}  // namespace zd
