/*
 * Decides over and over whether a chunk is shown and with which materials, from the flags of
 * StateControlScript and the distance to the main camera.
 */
#include "match/scenery/ControlPartTerrien.h"

#include "match/StateControlScript.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Client.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kSightDistance = 600;
constexpr float kDetailDistance = 300;

}  // namespace

void ControlPartTerrien::Start() {
  SCS = GetScene().FindFirst<StateControlScript>();
  // Each chunk has its own period, so that they do not all check in one frame.
  timers.Every(0, GetClient().random.Float(2.1f, 5.2f), "Check", [this] { Check(); });
  // Ends at the first tick that finds IsCanHidePartsMap off, after showing the chunk.
  timers.Every(0, 0.3f, "CheckStartOnPlane", [this] {
    if (SCS->IsCanHidePartsMap) return;
    Show(true);
    timers.Cancel("CheckStartOnPlane");
  });
}

// Hiding everything comes before MustApper and clears it; distance matters only after both. At 450
// the chunk is shown with LowMa, at 300 with HighMa, and at 601 it is hidden.
void ControlPartTerrien::Check() {
  if (SCS->IsHideAll) {
    MustApper = false;
    return Show(false);
  }
  if (!SCS->IsCanHidePartsMap || MustApper) return Show(true);

  const float distance = glm::distance(Self().Position(), Camera::Main(GetScene())->Self().Position());
  Show(distance <= kSightDistance);
  const std::vector<MaterialRef>& materials = distance > kDetailDistance ? LowMa : HighMa;
  auto* renderer = PartTerrien ? PartTerrien->Find<MeshRenderer>() : nullptr;
  if (renderer && !materials.empty() && !SupportNewTerrien) renderer->materials = materials;
}

void ControlPartTerrien::Show(bool shown) {
  SetActive(PartTerrien, shown);
  SetActive(PartOtherIfHast, shown);
  SetActive(PartTerrien2, shown && SupportNewTerrien);
  // Only the renderer gives way to PartTerrien2; the object itself stays active, with whatever
  // else it carries.
  Enable<MeshRenderer>(PartTerrien, shown && !(SupportNewTerrien && PartTerrien2));
}

}  // namespace zd
