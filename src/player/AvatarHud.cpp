/*
 * Switches and tints the shared match widgets through their handles. It keeps no state of its own:
 * each call writes the complete look it stands for, so repeated calls do no harm and order matters
 * only between calls on the same widget.
 */
#include "player/AvatarHud.h"

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

/// The sprint button's picture is half see-through while sprint is off.
constexpr float kSprintOffAlpha = 0.5f;

}  // namespace

// Writes all seven buttons each time, so choosing one set also hides whichever was shown before.
void AvatarHud::ShowButtons(ButtonSet set) const {
  Firejoystick->SetActive(set == ButtonSet::Gun);
  Firejoystick2->SetActive(set == ButtonSet::Gun);
  handjoystick->SetActive(set == ButtonSet::Fists);
  handjoystick2->SetActive(set == ButtonSet::Fists);
  Axejoystick->SetActive(set == ButtonSet::Axe);
  Grendlejoystick->SetActive(set == ButtonSet::Grenade);
  RPGjoystick->SetActive(set == ButtonSet::Launcher);
}

void AvatarHud::SpreadCrosshair(bool spread) const { GunPoint->SetLocalScale(spread ? Vec3(1.5f, 1.5f, 1) : Vec3(1)); }

void AvatarHud::MarkTarget(bool onTarget) const { GunPoint->Get<Image>().color = onTarget ? Rgb(0xff0000) : kWhite; }

void AvatarHud::LightSprintButton(bool lit) const {
  // The tint is on the child named Icon, so the rest of the button keeps its opacity.
  SpeeedButton->FindChild("Icon")->Get<Image>().color = lit ? kWhite : kWhite.WithAlpha(kSprintOffAlpha);
  sprintGlow->SetActive(lit);
}

void AvatarHud::ShowBanner(std::string markup) const { countdown->text = std::move(markup); }

}  // namespace zd
