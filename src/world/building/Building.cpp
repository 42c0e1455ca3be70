/*
 * Handles build mode, the cost of props and their creation on every client. Create checks the
 * conditions and sends a call to all, this client included; the handler that Listen registers
 * makes the object, so Listen has to run first.
 */
#include "world/building/Building.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

struct PropRule {
  const char* kind;     // Its name in `CreateObject`.
  float highestGround;  // Nothing is built above this height.
};
constexpr PropRule kRules[Building::kPropCount] = {
    {"PropUp", 80}, {"PropSquare", 100}, {"PropForward", 100}, {"PropDeath", 0}};

}  // namespace

void Building::Listen() {
  const auto createObject = [this](float x, float y, float z, float yaw, const std::string& kind,
                                   const std::string& name) {
    const auto* rule = std::ranges::find(kRules, kind, &PropRule::kind);
    if (rule == std::end(kRules)) return;
    // The row number is the Prop value, so kRules must keep the order of the enum: PropForward is
    // row 2, which is kForward.
    const Prop prop = static_cast<Prop>(rule - kRules);
    // Each client gives its copy the name that the sender drew, so later calls can find the prop
    // by it.
    avatar.GetScene().Instantiate(props[prop], {x, y, z}, Euler(0, prop == kDeath ? 0 : yaw, 0)).SetName(name);
  };
  avatar.View().On(calls::CreateObject, avatar, createObject);
}

void Building::StepCooldown() { CaniPropBuld.Advance(avatar.DeltaTime(), kSecondsBetweenProps); }

void Building::BuildingPressed() {
  if (avatar.Iscontrol) SetBuildingMode(!IsModeBuilding);
}

void Building::SetBuildingMode(bool on) {
  IsModeBuilding = on;
  PanalBuilding->SetActive(on);
  WoodPanel->SetActive(on);
  avatar.hud.State1UI->SetActive(!on);
}

void Building::Create(Prop prop) {
  const Vec3 at = avatar.Self().Position();
  if (avatar.stance.IsZipLineMode || WoodCounter <= 0 || !CaniPropBuld.IsReady() || at.y > kRules[prop].highestGround)
    return;
  Random& random = avatar.GetClient().random;
  avatar.View().Send(calls::CreateObject, To::All, at.x, at.y, at.z, ToEuler(avatar.Self().Rotation()).y,
                     kRules[prop].kind, std::to_string(random.Int(1000, 99998)));
  // A prop costs 1 to 3 wood, but having any is enough to build: with 2 left and a draw of 3, the
  // count stops at 0.
  SetWood(std::max(WoodCounter - random.Int(1, 3), 0));
  PropCreateSound->Play();
  CaniPropBuld.Spend();
}

void Building::ShowWood() { CounterWood->text = std::to_string(WoodCounter); }

}  // namespace zd
