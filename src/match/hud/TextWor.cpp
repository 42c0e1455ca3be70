/*
 * Shows one of a set of numbered markers and moves it every frame to its object's place on the
 * screen.
 */
#include "match/hud/TextWor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {
namespace {

/// In pixels.
constexpr float kMargin = 25, kBottomMargin = 20;
/// At this depth a mate counts as behind the camera.
constexpr float kBehind = -22;

}  // namespace

void TextWor::WhatNumberwant(int number) {
  whatNumber = number;
  for (int i = 0; i < tags::kSquadSize; ++i) markers[i]->Self().SetActive(i + 1 == number);
}

void TextWor::LateUpdate() {
  // Zero has no marker: the index below would be -1.
  if (whatNumber == 0) return;
  const Camera* camera = Camera::Main(GetScene());
  if (!camera || !camera->IsEnabled()) return;
  const Vec2 screen = camera->PictureSize();
  Vec3 namePos = camera->WorldToScreen(Self().Position());
  if (namePos.y > screen.y) {
    // In a picture 1080 high, a point beyond it is drawn at 1055.
    namePos.y = screen.y - kMargin;
  } else if (namePos.y < 0) {
    namePos.y = kBottomMargin;
  } else if (namePos.x > screen.x) {
    namePos.x = screen.x - kMargin;
  }
  // Comes last so that it overrides the height chosen above: a projected point means little for
  // someone behind the camera.
  if (namePos.z < kBehind) namePos.y = screen.y - kMargin;
  markers[whatNumber - 1]->MoveToScreenPoint(namePos);
}

}  // namespace zd
