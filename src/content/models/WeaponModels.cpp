/*
 * Models the weapons as short chains of calls on a Gunsmith, which turns side-view measurements
 * into solids. Each design function draws one weapon, and WeaponMeshes runs them all once, in
 * weapon number order. Skinned pieces go to material slot 0 and the rest to slot 1, so a skin
 * recolours only the metal. The skins are made relative to that metal colour, and ColorOfSkin
 * turns them back into the colour seen.
 */
#include "common/Weapons.h"
#include "content/models/Items.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

// Skin divides by this and ColorOfSkin multiplies by it, so no channel may be 0. Changing it
// leaves the coloured skins' final look alone but alters the plain one.
constexpr Color kMetal = Rgb(0x5a6270);  // A skin multiplies this.
constexpr Color kBlacking = Rgb(0x2b2f38);
constexpr Color kWalnut = Rgb(0xa5622f);
constexpr Color kTan = Rgb(0xd2b072);
constexpr Color kOlive = Rgb(0x6f8f3f);
constexpr Color kBrass = Rgb(0xe8b53c);
constexpr float kBore = 0.36f;  // The barrel's height above the hand.

/// Draws a weapon from the side: lengths run along z from the hand, heights are from the bore.
class Gunsmith {
 public:
  // Never popped, so heights in all the designs count from the bore, and height 0 is 0.36 above
  // the hand.
  Gunsmith() { mesh.Push({0, kBore, 0}); }

  /// What follows takes the skin.
  Gunsmith& Skinned(float shade = 1) { return mesh.Slot(0).Paint(kMetal.Shaded(shade)), *this; }
  // Slot 1 is out of a skin's reach, so these pieces keep their colour.
  Gunsmith& In(Color color) { return mesh.Slot(1).Paint(color), *this; }

  // Takes edges instead of a centre and size. Bar(-0.25, 0.75, -0.15, 0.14) becomes a box 1 long
  // and 0.29 high, centred at z 0.25. Each pair must be given in rising order.
  Gunsmith& Bar(float from, float to, float low, float high, float width = 0.22f) {
    mesh.Box({0, (low + high) / 2, (from + to) / 2}, {width, high - low, to - from});
    return *this;
  }
  // One radius from end to end; tapered pieces call mesh.Tube themselves.
  Gunsmith& Pipe(float from, float to, float radius, float height = 0, float side = 0) {
    mesh.Tube({side, height, from}, {side, height, to}, radius, radius, 6);
    return *this;
  }
  /// A convex plate; its corners are (length, height).
  Gunsmith& Plate(std::initializer_list<Vec2> corners, float width = 0.18f) {
    // Prism extrudes a flat outline along z. The turn of -90 degrees carries the outline's x onto
    // +z, so corners read as length and height, and the thickness is centred across the weapon.
    mesh.Push(Vec3(0), {0, -90, 0}).Prism({corners.begin(), corners.size()}, -width / 2, width / 2).Pop();
    return *this;
  }
  /// A grip or magazine whose lower end is `lean` further forward.
  Gunsmith& Hanging(float at, float length, float drop, float lean, float top = -0.12f) {
    // For Grip, the top edge runs from -0.06 to 0.16 at height -0.12, and the lower edge from -0.2
    // to 0.02 at -0.6, so the grip slopes backwards.
    return Plate({{at, top}, {at + length, top}, {at + length + lean, top - drop}, {at + lean, top - drop}}, 0.16f);
  }
  Gunsmith& Grip() { return Hanging(-0.06f, 0.22f, 0.48f, -0.14f); }
  Gunsmith& Banana(float at, float length) {
    // The second piece starts where the first ends, 0.06 further forward and at -0.12 - 0.34 =
    // -0.46, and leans more steeply. Changing the first piece's drop or lean means changing these
    // numbers too.
    return Hanging(at, length, 0.34f, 0.06f).Hanging(at + 0.06f, length, 0.34f, 0.24f, -0.46f);
  }
  Gunsmith& Stock(float from, float to, float drop = 0.42f) {
    // `from` is the butt end, where the stock is deepest.
    return Plate({{from, 0.08f}, {to, 0.1f}, {to, -0.14f}, {from, -drop}});
  }
  Gunsmith& Sight(float at, float height = 0.26f) { return Bar(at, at + 0.08f, 0, height, 0.06f); }
  // Sets its own colours and leaves the glass colour in force, so designs call it last. The tube
  // lies 0.36 above the bore on two posts made with Sight.
  Gunsmith& Scope(float from, float to, float radius) {
    In(kBlacking).Pipe(from, to, radius * 0.7f, 0.36f).Pipe(to - 0.25f, to + 0.01f, radius, 0.36f);
    Pipe(from - 0.01f, from + 0.15f, radius, 0.36f).Sight(from + 0.25f).Sight(to - 0.4f);
    // Thinner than the tube but longer by 0.02 at each end, so only the lenses show.
    return In(palette::kGlass).Pipe(from - 0.02f, to + 0.02f, radius * 0.6f, 0.36f);
  }

  MeshBuilder mesh;
};

void M16A4(Gunsmith& g) {
  g.Skinned().Bar(-0.25f, 0.75f, -0.15f, 0.14f).Pipe(0.75f, 1.65f, 0.15f).Stock(-1, -0.25f);
  g.In(kBlacking).Pipe(1.65f, 2.35f, 0.055f).Grip().Hanging(0.36f, 0.26f, 0.5f, 0.08f);
  // The bar bridges the two sights and starts at 0.28, just below their tops at 0.3, so it joins
  // them as a carrying handle.
  g.Sight(-0.1f, 0.3f).Sight(0.5f, 0.3f).Bar(-0.1f, 0.58f, 0.28f, 0.36f, 0.1f);
  g.Plate({{1.68f, 0}, {1.9f, 0}, {1.86f, 0.36f}}, 0.06f);
}

void Akm(Gunsmith& g) {
  g.Skinned().Bar(-0.25f, 0.85f, -0.15f, 0.15f).Pipe(0.85f, 2.15f, 0.06f).Pipe(0.85f, 1.7f, 0.05f, 0.13f).Sight(1.98f);
  // Wider and taller than both pipes, so the wood encloses them from 0.85 to 1.42.
  g.In(kWalnut).Bar(0.85f, 1.42f, -0.13f, 0.19f, 0.24f).Stock(-1, -0.25f, 0.46f).Grip();
  g.In(palette::kOrange.Shaded(0.8f)).Banana(0.42f, 0.3f);
}

void Scar(Gunsmith& g) {
  g.In(kTan)
      .Bar(-0.3f, 1.4f, -0.04f, 0.2f, 0.25f)
      .Plate({{-0.95f, 0.2f}, {-0.3f, 0.16f}, {-0.3f, -0.08f}, {-0.95f, -0.1f}});
  g.Bar(-0.98f, -0.68f, -0.42f, 0, 0.2f).Hanging(0.4f, 0.27f, 0.52f, 0.12f);
  // Only the lower body, the grip and the barrel take the skin; the tan shell does not.
  g.Skinned().Bar(-0.25f, 1.3f, -0.17f, -0.04f).Grip().Pipe(1.4f, 1.85f, 0.06f).Pipe(1.8f, 2, 0.09f);
  g.In(kBlacking).Bar(-0.2f, 1.35f, 0.2f, 0.25f, 0.12f).Sight(-0.15f, 0.4f).Sight(1.25f, 0.4f);
}

void TommyGun(Gunsmith& g) {
  g.Skinned().Bar(-0.3f, 0.75f, -0.13f, 0.15f).Pipe(0.75f, 1.85f, 0.06f).Sight(1.74f, 0.16f);
  // Ribs 0.06 long at steps of 0.12 leave equal gaps, through which the thinner barrel shows.
  for (float at = 0.8f; at < 1.4f; at += 0.12f) g.Pipe(at, at + 0.06f, 0.12f);
  // Reaches past the helpers because the drum's axis runs sideways, along x. From here the chain
  // is on the MeshBuilder, so the next piece starts again from g.
  g.In(kBlacking).mesh.Tube({-0.15f, -0.42f, 0.55f}, {0.15f, -0.42f, 0.55f}, 0.36f, 0.36f, 10);
  g.In(kWalnut)
      .Grip()
      .Hanging(1.12f, 0.2f, 0.45f, -0.1f)
      .Plate({{-1.05f, -0.1f}, {-0.3f, 0.02f}, {-0.3f, -0.15f}, {-1.05f, -0.55f}});
}

void M416(Gunsmith& g) {
  g.Skinned().Bar(-0.25f, 0.7f, -0.16f, 0.15f).Bar(0.7f, 1.45f, -0.12f, 0.15f, 0.26f).Stock(-0.92f, -0.5f, 0.36f);
  g.In(kBlacking)
      .Pipe(-0.5f, 1.95f, 0.065f)
      .Grip()
      .Hanging(1.05f, 0.15f, 0.36f, 0)
      .Bar(0.1f, 0.45f, 0.15f, 0.42f, 0.18f);
  // The red bar is 0.02 longer than the sight's housing at each end, so it shows as the two
  // lenses.
  g.In(palette::kRed).Bar(0.08f, 0.47f, 0.27f, 0.37f, 0.1f).In(palette::kSteel).Banana(0.36f, 0.25f);
}

void Ump9(Gunsmith& g) {
  g.Skinned().Bar(-0.25f, 1.1f, -0.2f, 0.18f, 0.24f).Grip();
  g.In(kBlacking).Pipe(1.1f, 1.4f, 0.07f).Hanging(0.45f, 0.19f, 0.8f, 0.16f).Sight(0.98f, 0.32f).Sight(-0.2f, 0.3f);
  g.Bar(-0.9f, -0.25f, 0.04f, 0.14f, 0.1f).Bar(-0.95f, -0.85f, -0.38f, 0.14f, 0.14f);
  g.Plate({{-0.9f, -0.28f}, {-0.25f, 0}, {-0.25f, -0.1f}, {-0.9f, -0.38f}}, 0.09f);
}

void MicroUzi(Gunsmith& g) {
  // The hanging piece is the magazine. It reaches down to -1.07, and the wider black grip below
  // hides its upper part down to -0.6.
  g.Skinned().Bar(-0.42f, 0.62f, -0.15f, 0.18f, 0.24f).Hanging(-0.06f, 0.15f, 0.95f, 0);
  g.In(kBlacking)
      .Pipe(0.62f, 0.9f, 0.06f)
      .Bar(-0.11f, 0.14f, -0.6f, -0.15f, 0.2f)
      .Sight(0.5f, 0.3f)
      .Sight(-0.38f, 0.3f);
}

void P92(Gunsmith& g) {
  // A shade above 1 makes a lighter metal that still follows the skin.
  g.Skinned(1.6f).Bar(-0.2f, 0.78f, -0.06f, 0.14f, 0.18f);
  g.In(kBlacking).Bar(-0.16f, 0.66f, -0.15f, -0.06f, 0.16f).Pipe(0.78f, 0.86f, 0.05f, 0.04f).Sight(0.66f, 0.2f);
  // These two thin bars are the bottom and front of the trigger guard.
  g.Bar(0.12f, 0.36f, -0.33f, -0.28f, 0.06f).Bar(0.32f, 0.37f, -0.3f, -0.12f, 0.06f).In(kWalnut).Grip();
}

void Ump5(Gunsmith& g) {
  g.Skinned().Pipe(-0.35f, 1.05f, 0.16f).Bar(-0.2f, 0.55f, -0.2f, 0).Banana(0.42f, 0.15f).Sight(0.95f, 0.32f);
  g.In(kBlacking).Pipe(1.05f, 1.8f, 0.125f).Grip().Pipe(-0.8f, -0.35f, 0.05f).Bar(-0.86f, -0.76f, -0.3f, 0.12f, 0.16f);
  g.In(palette::kTeal).Bar(0.66f, 1.04f, -0.2f, 0.02f, 0.32f);
}

void Awp(Gunsmith& g) {
  g.In(kOlive)
      .Bar(-0.3f, 1.5f, -0.2f, 0.04f, 0.26f)
      .Bar(-1.1f, -0.3f, -0.1f, 0.12f)
      .Bar(-1.1f, -0.6f, -0.45f, -0.1f)
      .Grip();
  g.Bar(-0.6f, -0.1f, -0.55f, -0.42f, 0.16f);
  g.Skinned().Pipe(-0.2f, 0.8f, 0.13f, 0.03f).Pipe(0.8f, 2.7f, 0.065f, 0.03f).Bar(2.6f, 2.9f, -0.07f, 0.13f, 0.2f);
  // Bolt-on parts still take the skin here; Scope comes last because it changes the paint.
  g.Hanging(0.4f, 0.32f, 0.26f, 0).Hanging(1.35f, 0.06f, 0.45f, 0.35f).Scope(-0.15f, 1.05f, 0.18f);
}

void M24(Gunsmith& g) {
  g.In(kTan.Shaded(0.85f)).Plate({{-0.2f, 0}, {1.6f, 0}, {1.6f, -0.14f}, {-0.2f, -0.3f}}, 0.22f);
  g.Plate({{-1.1f, 0}, {-0.2f, -0.04f}, {-0.2f, -0.3f}, {-1.1f, -0.52f}});
  g.Skinned().Pipe(-0.1f, 0.7f, 0.11f, 0.02f).Pipe(0.7f, 2.65f, 0.06f, 0.02f).Scope(-0.05f, 0.85f, 0.13f);
}

void Minigun(Gunsmith& g) {
  g.Skinned().Pipe(-0.45f, 0.7f, 0.33f).Pipe(1.3f, 1.42f, 0.3f).Pipe(2.05f, 2.2f, 0.3f);
  g.In(kBlacking).Grip().Sight(-0.2f, 0.55f).Sight(0.4f, 0.55f).Bar(-0.2f, 0.48f, 0.5f, 0.6f, 0.1f);
  for (int barrel = 0; barrel < 5; ++barrel) {
    // Turns an upward arm of 0.18 in steps of 72 degrees. Barrel 0 is straight above the axis and
    // barrel 1 is at about x -0.17, y 0.06. With a radius of 0.06 they reach 0.24, inside the
    // rings of 0.3.
    const Vec3 at = Euler(0, 0, 72.0f * barrel) * kUp * 0.18f;
    g.Pipe(0.7f, 2.35f, 0.06f, at.y, at.x);
  }
  g.In(kOlive).Bar(0.25f, 0.85f, -0.85f, -0.3f, 0.45f).In(kBrass).Bar(0.35f, 0.75f, -0.62f, -0.5f, 0.47f);
}

void S1897(Gunsmith& g) {
  g.Skinned().Bar(-0.1f, 0.6f, -0.2f, 0.12f).Pipe(0.6f, 2.2f, 0.075f, 0.03f).Pipe(0.6f, 1.9f, 0.06f, -0.13f);
  g.In(kWalnut.Shaded(0.8f)).Plate({{-1, -0.08f}, {-0.1f, 0.06f}, {-0.1f, -0.2f}, {-1, -0.55f}});
  // Four grooved rings, at 0.9, 1.05, 1.2 and 1.35, with gaps of 0.03. They sit around the lower
  // tube, not the barrel.
  for (float at = 0.9f; at < 1.45f; at += 0.15f) g.Pipe(at, at + 0.12f, 0.14f, -0.14f);
}

void S686(Gunsmith& g) {
  // The centres are 0.17 apart and the radii add up to 0.19, so the stacked barrels touch without
  // a gap.
  g.Skinned().Pipe(0.4f, 2.1f, 0.095f, 0.07f).Pipe(0.4f, 2.1f, 0.095f, -0.1f);
  g.In(kBrass).Bar(-0.05f, 0.4f, -0.22f, 0.16f).Sight(-0.1f, 0.27f);
  g.In(Rgb(0xa8402a)).Plate({{-0.95f, -0.05f}, {-0.05f, 0.08f}, {-0.05f, -0.22f}, {-0.95f, -0.58f}});
  g.Plate({{0.4f, -0.04f}, {1.3f, -0.04f}, {1.2f, -0.24f}, {0.4f, -0.28f}}, 0.24f);
}

void S12K(Gunsmith& g) {
  g.Skinned().Bar(-0.25f, 1.4f, -0.16f, 0.18f, 0.25f).Bar(1.75f, 2.05f, -0.11f, 0.11f);
  g.In(kBlacking).Pipe(1.4f, 1.8f, 0.085f).Grip().Stock(-0.95f, -0.25f).Bar(0, 1.2f, 0.18f, 0.25f, 0.1f);
  g.In(palette::kRed).Banana(0.38f, 0.42f);
}

/// The haft stands upright through the fist, with the edge forward.
void Axe(Gunsmith& g) {
  g.In(palette::kTimber).mesh.Tube({0, -0.85f, 0}, {0, 1.6f, 0}, 0.085f, 0.085f, 6);
  g.In(palette::kRed).Plate({{-0.25f, 1.45f}, {0.55f, 1.58f}, {0.55f, 0.85f}, {-0.25f, 1.1f}}, 0.2f);
  // The edge shares the head's front corners at 0.55 and is half as thick. No piece of the axe is
  // Skinned, so a skin does not change it.
  g.In(palette::kChalk).Plate({{0.55f, 1.58f}, {0.75f, 1.62f}, {0.8f, 1.2f}, {0.75f, 0.78f}, {0.55f, 0.85f}}, 0.1f);
}

void Grenade(Gunsmith& g) {
  g.In(kOlive).mesh.Ellipsoid({0, -0.25f, 0.22f}, {0.28f, 0.35f, 0.28f});
  // A radius of 0.285 against the body's 0.28 lets the band show all round.
  g.In(palette::kYellow).mesh.Tube({0, -0.29f, 0.22f}, {0, -0.21f, 0.22f}, 0.285f, 0.285f);
  g.Skinned(1.5f).Bar(0.12f, 0.32f, 0.06f, 0.24f, 0.16f).Plate({{0.25f, 0.26f}, {0.5f, 0.12f}, {0.58f, -0.25f}}, 0.1f);
}

void Launcher(Gunsmith& g) {
  // The tube is raised above the bore line; the pieces centred on it must all use this height.
  constexpr float kAxis = 0.12f;
  g.Skinned().Pipe(-1.3f, 1.3f, 0.14f, kAxis).Grip().Hanging(0.6f, 0.18f, 0.45f, 0, 0).Sight(0.45f, 0.5f);
  g.mesh.Tube({0, kAxis, -1.75f}, {0, kAxis, -1.3f}, 0.3f, 0.14f);
  g.In(kWalnut).Pipe(-0.85f, 0.1f, 0.21f, kAxis);
  g.In(kOlive)
      .mesh.Tube({0, kAxis, 1.3f}, {0, kAxis, 1.7f}, 0.12f, 0.32f)
      .Tube({0, kAxis, 1.7f}, {0, kAxis, 2.35f}, 0.32f, 0.04f);
}

/// A material that turns the metal into `color`.
MaterialRef Skin(Color color, float glow) {
  // The division cancels the metal colour when the two are multiplied, and a channel may come out
  // above 1 where the skin is brighter than the metal. A glow of 0 adds no emission.
  return MakeMaterial(
      {.color = {color.r / kMetal.r, color.g / kMetal.g, color.b / kMetal.b}, .emission = color.Shaded(glow)});
}

}  // namespace

std::span<const MeshRef> WeaponMeshes() {
  static const std::vector<MeshRef> kMeshes = [] {
    // Indexed by weapon number. One design too many does not compile, but one too few leaves a
    // null pointer that the loop below would call, so a new weapon needs its design here.
    constexpr std::array<void (*)(Gunsmith&), WeaponNumber::kCount> kDesigns{
        M16A4, Akm, Scar,    TommyGun, M416, Ump9, MicroUzi, P92,     Ump5,
        Awp,   M24, Minigun, S1897,    S686, S12K, Axe,      Grenade, Launcher};
    std::vector<MeshRef> meshes;
    for (const auto design : kDesigns) {
      // A fresh one for each weapon, so no geometry, paint or transform carries over.
      Gunsmith gunsmith;
      design(gunsmith);
      meshes.push_back(gunsmith.mesh.Build());
    }
    return meshes;
  }();
  return kMeshes;
}

// Undoes the division in Skin.
Color ColorOfSkin(const Material& skin) { return skin.color * kMetal; }

std::span<const MaterialRef> WeaponSkins() {
  // The order is the skin number, so new skins belong at the end. Only the last two glow.
  static const std::array kSkins{
      MakeMaterial(),         Skin(Rgb(0x5fae3c), 0), Skin(Rgb(0x2f8cf0), 0),    Skin(Rgb(0xe5352b), 0),
      Skin(Rgb(0xff7ac0), 0), Skin(Rgb(0xe4f4ff), 0), Skin(Rgb(0x9440f0), 0.3f), Skin(Rgb(0xf5b81e), 0.25f)};
  return kSkins;
}

}  // namespace zd
