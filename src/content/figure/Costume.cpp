/*
 * Turns a Costume recipe into the set of meshes that dress a figure. Tailor builds arms and legs
 * piece by piece around their joints, joins them to hips, chest and head, and returns them with a
 * second list of limbs and a second mask for wear under a helmet. Paint holds for the shapes drawn
 * after it until the next Paint, so the order of drawing within a mesh decides its colours. Head
 * and mask come from HeadMesh and MaskMesh.
 */
#include "content/figure/Costume.h"

#include <algorithm>

#include "content/figure/Anatomy.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace anatomy;
using Cut = Costume::Cut;
using Top = Costume::Top;

constexpr float kArmWidth = 0.46f, kLegWidth = 0.6f;

/// A length of limb between two heights.
void Segment(MeshBuilder& mesh, Color color, float top, float bottom, float width) {
  // `top` must be the greater height: 0.14 and -0.6 give a box 0.74 tall around -0.23.
  mesh.Paint(color).Box({0, (top + bottom) / 2, 0}, {width, top - bottom, width});
}

void Decorate(MeshBuilder& mesh, const Costume& c) {
  // `round` shows on the back too, which is what a player sees of his own figure.
  const auto round = [&](float x, float y, float width, float height, float roll = 0) {
    // Centred in the torso and 0.06 deeper than it, so it stands out by 0.03 at the chest and at
    // the back.
    mesh.Box({x, y, 0}, {width, height, kTorso.z + 0.06f}, {0, 0, roll});
  };
  const auto front = [&](float x, float y, float width, float height, float depth = 0.1f) {
    // Centred on the front face, so half of `depth` shows: 0.05 by default, which clears the 0.03
    // of `round`.
    mesh.Box({x, y, kTorso.z / 2}, {width, height, depth});
  };
  mesh.Paint(c.trim);
  switch (c.top) {
    case Top::Plain: return round(0, 1.39f, 0.8f, 0.16f);
    case Top::Stripes:
      for (const float y : {0.28f, 0.7f, 1.12f}) round(0, y, kTorso.x + 0.04f, 0.2f);
      return;
    case Top::Jacket: return front(0, 0.72f, 0.42f, 1.42f), round(0, 1.41f, 0.95f, 0.16f);
    case Top::Suit:
      front(0, 0.95f, 0.16f, 0.75f, 0.16f);
      mesh.Paint(palette::kChalk)
          .Prism(std::array<Vec2, 3>{{{-0.36f, 1.44f}, {0.36f, 1.44f}, {0, 0.35f}}}, 0.3f, 0.44f);
      return;
    case Top::Vest:
      round(0, 0.62f, kTorso.x + 0.05f, 0.85f);
      for (const float x : {-0.42f, 0.42f}) round(x, 1.25f, 0.26f, 0.44f);
      mesh.Paint(c.trim.Shaded(0.7f));
      for (const float x : {-0.4f, 0.0f, 0.4f}) front(x, 0.5f, 0.3f, 0.36f, 0.3f);
      return;
    case Top::Dungarees:
      // Drawn before the paint changes, so these stay in the trim colour. They stand 0.07 out of
      // the chest and so show in front of the straps, which stand out by 0.03.
      for (const float x : {-0.33f, 0.33f}) front(x, 0.85f, 0.14f, 0.14f, 0.14f);
      mesh.Paint(c.trousers);
      round(0, 0.42f, 0.9f, 0.84f);
      for (const float x : {-0.33f, 0.33f}) round(x, 1.16f, 0.2f, 0.64f);
      return;
    case Top::Emblem: return round(0, 0.85f, 0.52f, 0.52f, 45);
    case Top::Sash: return round(0, 0.75f, 0.24f, 1.65f, 40), round(0, 0.14f, kTorso.x + 0.04f, 0.24f);
    case Top::Ribs:
      round(0, 0.72f, 0.16f, 1.3f);
      // The bars widen upwards: 0.775, 0.925 and 1.075.
      for (const float y : {0.55f, 0.85f, 1.15f}) round(0, y, 0.5f + y / 2, 0.13f);
      return;
    case Top::Belly: mesh.Ellipsoid({0, 0.62f, kTorso.z / 2}, {0.52f, 0.6f, 0.16f});
  }
}

MeshRef Chest(const Costume& c) {
  MeshBuilder mesh;
  mesh.Paint(c.shirt).Box({0, kTorso.y / 2, 0}, kTorso);
  Decorate(mesh, c);
  if (c.cut == Cut::Cape) {
    // This frame stays in force until Build, so the cape has to be the last thing drawn on the
    // chest.
    mesh.Paint(c.trim).Push({0, kTorso.y, -0.45f}, {9, 0, 0});
    mesh.Prism(std::array<Vec2, 4>{{{-0.6f, 0}, {0.6f, 0}, {0.9f, -2.1f}, {-0.9f, -2.1f}}}, -0.05f, 0.03f);
  }
  return mesh.Build();
}

MeshRef Hips(const Costume& c) {
  MeshBuilder mesh;
  mesh.Paint(c.trousers).Box({0, -0.03f, 0}, {kTorso.x - 0.03f, 0.5f, kTorso.z - 0.04f});
  if (c.cut == Cut::Skirt) {
    // The squeeze in z makes the round skirt oval: its hem reaches 1.12 to the sides but 0.84 to
    // front and back.
    mesh.Push(Vec3(0), Vec3(0), {1, 1, 0.75f}).Tube({0, 0.15f, 0}, {0, -0.7f, 0}, 0.76f, 1.12f, 10);
  } else if (c.cut == Cut::Tail) {
    mesh.Paint(c.shirt).Tube({0, 0, -0.3f}, {0, -0.25f, -1}, 0.26f, 0.2f, 6);
    mesh.Paint(c.trim).Tube({0, -0.25f, -1}, {0, 0.15f, -1.55f}, 0.22f, 0.03f, 6);
  } else {
    // Every cut without a branch of its own gets this belt, Cape included.
    mesh.Paint(c.shoes).Box({0, 0.12f, 0}, {kTorso.x + 0.05f, 0.17f, kTorso.z + 0.08f});
    mesh.Paint(palette::kYellow).Box({0, 0.12f, 0.43f}, {0.24f, 0.2f, 0.08f});
  }
  return mesh.Build();
}

/// A pumpkin or a frog's eyes would stand out through any helmet.
bool IsTallMask(Costume::Mask mask) { return mask == Costume::Mask::Pumpkin || mask == Costume::Mask::Frog; }

MeshRef HeadUnderHelmet(Costume c) {
  using enum Costume::Hair;
  c.hat = Costume::Hat::None;
  // These two would reach 1.85 and 1.97, far above the crown. The other styles stay as they are.
  if (c.hair == Mohawk || c.hair == Afro) c.hair = Short;
  return HeadMesh(c);
}

}  // namespace

Outfit Tailor(const Costume& c) {
  // Bare shins bring bare forearms with them, but not the reverse: Tee goes with long trousers.
  const bool bareShins = c.cut == Cut::Summer || c.cut == Cut::Skirt;
  const bool bareForearms = bareShins || c.cut == Cut::Tee;
  MeshBuilder arm, forearm, thigh, shin;
  Segment(arm, c.shirt.Shaded(0.94f), 0.24f, -kUpperArm, kArmWidth);
  Segment(forearm, bareForearms ? c.skin : c.shirt.Shaded(0.94f), 0.14f, 0.2f - kForearm, kArmWidth - 0.06f);
  // The cuff is 0.08 wider than the sleeve and reaches 0.01 past its end, so it hides the seam
  // with the hand.
  if (!bareForearms) Segment(forearm, c.trim, 0.32f - kForearm, 0.19f - kForearm, kArmWidth + 0.02f);
  Segment(forearm, c.skin, 0.2f - kForearm, -0.2f - kForearm, kArmWidth - 0.03f);
  Segment(thigh, c.cut == Cut::Skirt ? c.skin : c.trousers, 0, -kThigh, kLegWidth);
  Segment(shin, bareShins ? c.skin : c.trousers.Shaded(0.92f), 0.18f, 0.3f - kShin, kLegWidth - 0.07f);
  shin.Paint(c.shoes).Box({0, 0.22f - kShin, 0.12f}, {kLegWidth, 0.3f, 0.86f});
  // 0.08 thick around 0.04, the sole ends exactly at -kShin, and the shoe above overlaps it by
  // 0.01.
  shin.Paint(c.shoes.Shaded(0.6f)).Box({0, 0.04f - kShin, 0.12f}, {kLegWidth + 0.03f, 0.08f, 0.9f});

  // Kept in a variable because the replacement below finds the head by comparing references; a
  // second HeadMesh(c) would not match.
  const MeshRef head = HeadMesh(c);
  Outfit outfit{{Hips(c), Chest(c), head}, MaskMesh(c), {}, {}};
  const std::array side{arm.Build(), forearm.Build(), thigh.Build(), shin.Build()};
  // Both sides share the same four meshes, which makes 3 + 2 * 4 = 11 limbs in a fixed order.
  for (int i = 0; i < 2; ++i) outfit.limbs.insert(outfit.limbs.end(), side.begin(), side.end());
  outfit.limbsUnderHelmet = outfit.limbs;
  std::ranges::replace(outfit.limbsUnderHelmet, head, HeadUnderHelmet(c));
  // For a tall mask this field stays empty, so nothing is worn under the helmet.
  if (!IsTallMask(c.mask)) outfit.maskUnderHelmet = outfit.mask;
  return outfit;
}

}  // namespace zd
