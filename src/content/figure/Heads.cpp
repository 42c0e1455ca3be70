/*
 * Draws heads and masks out of boxes, tubes, balls and flat marks. HeadMesh lays face, hair and
 * hat on one HeadPainter, and MaskMesh fills a separate one, so that a mask can be put on or left
 * off without a new head. The painter's methods chain, mirror what is off centre, and use the last
 * colour given to In. Parts cover one another by thickness and layer: whatever should show must
 * stand further out than what it covers.
 */
#include "content/figure/Anatomy.h"
#include "content/figure/Costume.h"
#include "content/models/Palette.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;
using anatomy::kHead;

// The head stands on y = 0 at the neck, with its face towards +z.
constexpr float kFace = kHead.z / 2, kCrown = kHead.y;
constexpr float kEyeX = 0.27f, kEyeY = 0.64f;
constexpr Color kInk = Rgb(0x22222b);

/// Draws on a head, mostly the same on both sides.
class HeadPainter {
 public:
  HeadPainter& In(Color color) { return mesh.Paint(color), *this; }
  /// A flat mark on the face and its mirror image; higher layers cover lower ones.
  HeadPainter& Marks(float x, float y, float width, float height, int layer = 1, float roll = 0) {
    // A mark at x = 0 is drawn once, with its roll as given. Elsewhere the mirror image gets the
    // opposite roll, so slanted brows or cheeks match.
    Mark(x, y, width, height, layer, roll);
    return x == 0 ? *this : Mark(-x, y, width, height, layer, -roll);
  }
  HeadPainter& Mark(float x, float y, float width, float height, int layer, float roll = 0) {
    // Each layer lies 0.02 further in front of the face. A mark on top of a Wrap needs a layer
    // beyond its thickness: over 0.08, layer 4 would lie in the same plane, and 5 at 0.1 shows.
    // The quad runs from -1 to 1, hence the halved size.
    mesh.Push({x, y, kFace + 0.02f * layer}, {0, 0, roll}, {width / 2, height / 2, 1});
    mesh.Quad({1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}).Pop();
    return *this;
  }
  /// A band right round the head.
  HeadPainter& Wrap(float low, float high, float thickness) {
    // `thickness` is added on both sides, so it is the distance that the band stands out from the
    // head.
    return Boxes({0, (low + high) / 2, 0}, {kHead.x + 2 * thickness, high - low, kHead.z + 2 * thickness});
  }
  HeadPainter& Boxes(Vec3 center, Vec3 size) {
    mesh.Box(center, size);
    // Only the centre is mirrored, which is enough for an upright box. One that is centred isn't
    // drawn twice.
    if (center.x != 0) mesh.Box(center * kMirror, size);
    return *this;
  }
  HeadPainter& Tubes(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    mesh.Tube(from, to, fromRadius, toRadius, 6);
    if (from.x != 0) mesh.Tube(from * kMirror, to * kMirror, fromRadius, toRadius, 6);
    return *this;
  }
  HeadPainter& Balls(Vec3 center, Vec3 radii) {
    mesh.Ellipsoid(center, radii, 8, 4);
    if (center.x != 0) mesh.Ellipsoid(center * kMirror, radii, 8, 4);
    return *this;
  }
  /// Upright on the crown.
  HeadPainter& Drum(float low, float high, float lowRadius, float highRadius, int sides = 10) {
    // Heights count from the crown, unlike those of the other methods, which count from the neck.
    mesh.Tube({0, kCrown + low, 0}, {0, kCrown + high, 0}, lowRadius, highRadius, sides);
    return *this;
  }

  // Open to use, because some hats need shapes for which there is no method here.
  MeshBuilder mesh;

 private:
  static constexpr Vec3 kMirror{-1, 1, 1};
};

void AddFace(HeadPainter& p, const Costume& c) {
  // A Wrap of the full height with no thickness is the head itself; the boxes are the ears.
  p.In(c.skin).Wrap(0, kCrown, 0).Boxes({0.65f, 0.55f, 0}, {0.12f, 0.26f, 0.2f});
  // The pupils lie on layer 2 over the whites on layer 1, and 0.03 nearer to the nose.
  p.In(kWhite).Marks(kEyeX, kEyeY, 0.28f, 0.3f).In(kInk).Marks(kEyeX - 0.03f, kEyeY - 0.02f, 0.16f, 0.22f, 2);
  p.In(c.hairColor.Shaded(0.7f)).Marks(kEyeX, 0.87f, 0.3f, 0.06f, 1, -6);
  p.In(c.skin.Shaded(0.88f)).Boxes({0, 0.45f, kFace}, {0.15f, 0.14f, 0.14f});
  p.In(c.skin * Color{1, 0.8f, 0.8f}).Marks(0.45f, 0.38f, 0.2f, 0.12f);
  // The corners are tilted by 30 degrees and sit 0.03 higher than the middle, which makes the
  // smile.
  p.In(Rgb(0x8a3030)).Marks(0, 0.22f, 0.24f, 0.07f, 3).Marks(0.16f, 0.25f, 0.14f, 0.07f, 3, 30);
}

void AddHair(HeadPainter& p, const Costume& c) {
  using enum Costume::Hair;
  p.In(c.hairColor);
  // The shared base of all other styles: a lid over the crown and a block at the back, both 0.05
  // out from the head. The switch then only adds what sets a style apart, and so nothing for
  // Short.
  if (c.hair != Bald && c.hair != Mohawk) {
    p.Wrap(1, kCrown + 0.08f, 0.05f).Boxes({0, 0.7f, -0.37f}, {kHead.x + 0.1f, 0.7f, 0.52f});
    // A single Mark, so the fringe hangs to one side. Layer 3 puts it at 0.06, just in front of
    // the hair.
    p.Mark(-0.25f, 0.99f, 0.8f, 0.14f, 3, 8);
  }
  switch (c.hair) {
    case Bald:
    case Short: break;
    case Long:
      p.Boxes({0, 0.35f, -0.5f}, {1.42f, 1.3f, 0.36f}).Boxes({0.67f, 0.5f, 0.05f}, {0.16f, 1.05f, 0.8f});
      break;
    case Ponytail: p.Balls({0, 1, -0.8f}, Vec3(0.3f)).Tubes({0, 1, -0.9f}, {0, -0.05f, -1.05f}, 0.27f, 0.08f); break;
    case Bunches:
      p.Balls({0.8f, 1.1f, -0.1f}, Vec3(0.3f)).Tubes({0.88f, 1, -0.1f}, {1.05f, 0.2f, -0.1f}, 0.24f, 0.06f);
      break;
    case Mohawk:
      // The spikes spread like a fan: the one for z = 0.5 goes from 0.4 at its foot to 0.7 at its
      // tip.
      for (const float z : {-0.5f, -0.17f, 0.17f, 0.5f}) p.Tubes({0, 1.1f, z * 0.8f}, {0, 1.85f, z * 1.4f}, 0.24f, 0);
      break;
    case Afro: p.Balls({0, 1.25f, -0.2f}, {1.05f, 0.72f, 0.92f}); break;
    case Bearded:
      p.Boxes({0, 0.1f, 0.33f}, {kHead.x + 0.06f, 0.52f, 0.58f}).Boxes({0, -0.25f, 0.52f}, {0.7f, 0.3f, 0.2f});
  }
}

void AddHat(HeadPainter& p, const Costume& c) {
  using enum Costume::Hat;
  // Hats that wrap the head are 0.07 to 0.1 thick, more than the hair's 0.05, or the hair would
  // show through them.
  p.In(c.hatColor);
  switch (c.hat) {
    case None: break;
    case Cap:
      // The badge needs layer 5, at 0.1, to clear the cap's 0.08.
      p.Wrap(0.98f, 1.36f, 0.08f)
          .Boxes({0, 1.02f, 0.85f}, {1.1f, 0.08f, 0.5f})
          .In(c.trim)
          .Marks(0, 1.2f, 0.3f, 0.2f, 5);
      break;
    case Beanie:
      p.Drum(0, 0.42f, 0.85f, 0.4f).In(kChalk).Wrap(0.97f, 1.24f, 0.09f).Balls({0, 1.72f, 0}, Vec3(0.22f));
      break;
    case Brimmed:
      // The ribbon must be wider than the cone beneath it: at 0.1 the crown has narrowed to 0.675,
      // and the ribbon starts at 0.71.
      p.Drum(-0.08f, 0.1f, 1.3f, 1.1f).Drum(0, 0.6f, 0.7f, 0.55f).In(c.trim).Drum(0.1f, 0.24f, 0.71f, 0.68f);
      break;
    case Topper:
      p.Drum(0, 0.12f, 1.02f, 1.02f).Drum(0, 1, 0.58f, 0.66f).In(c.trim).Drum(0.12f, 0.32f, 0.62f, 0.63f);
      break;
    case Toque: p.Wrap(0.98f, 1.5f, 0.07f).Balls({0, 1.75f, 0}, {0.95f, 0.45f, 0.9f}); break;
    case Crown:
      p.Drum(0.05f, 0.3f, 0.55f, 0.6f);
      for (int i = 0; i < 6; ++i) {
        // Six spikes, 60 degrees apart, on a circle of radius 0.46. Their tips lean out to 0.575.
        const Vec3 at = Euler(0, 60.0f * i, 0) * kForward * 0.46f;
        p.mesh.Tube(at + kUp * 1.45f, at * 1.25f + kUp * 1.9f, 0.17f, 0, 4);
      }
      break;
    case Horned:
      p.Wrap(0.96f, 1.3f, 0.08f).Drum(0.1f, 0.38f, 0.68f, 0.3f).In(kChalk);
      p.Tubes({0.6f, 1.15f, 0}, {1.1f, 1.35f, 0}, 0.2f, 0.16f).Tubes({1.06f, 1.28f, 0}, {1.2f, 1.95f, 0}, 0.17f, 0);
      break;
    case Pointed:
      p.Drum(-0.04f, 0.1f, 1.2f, 1.1f).Drum(0, 1.4f, 0.66f, 0).In(c.trim).Drum(0.1f, 0.25f, 0.65f, 0.58f);
      break;
    case Tricorn:
      p.Wrap(1, 1.32f, 0.08f)
          .mesh.Prism(std::array<Vec2, 4>{{{-1.15f, 1.1f}, {-0.4f, 1.85f}, {0.4f, 1.85f}, {1.15f, 1.1f}}}, 0.3f, 0.68f);
      // Marks doesn't mirror at x = 0, so the crossed pair takes two calls with opposite rolls.
      p.In(kChalk).Marks(0, 1.45f, 0.5f, 0.1f, 6, 40).Marks(0, 1.45f, 0.5f, 0.1f, 6, -40);
      break;
    case Band: p.Wrap(0.9f, 1.08f, 0.075f).Tubes({0.05f, 1, -0.62f}, {0.3f, 0.45f, -0.95f}, 0.1f, 0.05f); break;
    case Hood:
      p.Wrap(0.95f, 1.34f, 0.1f)
          .Boxes({0, 0.48f, -0.45f}, {1.46f, 1, 0.46f})
          .Boxes({0.66f, 0.48f, 0.2f}, {0.16f, 1, 0.95f});
      break;
    case Ears:
      p.Balls({0.5f, 1.35f, 0}, {0.28f, 0.36f, 0.14f}).In(kPink).Balls({0.5f, 1.36f, 0.08f}, {0.15f, 0.2f, 0.1f});
      break;
    case Aerial: p.Tubes({0.3f, 1.2f, 0}, {0.5f, 1.8f, 0}, 0.05f, 0.04f).Balls({0.5f, 1.85f, 0}, Vec3(0.16f));
  }
}

}  // namespace

MeshRef HeadMesh(const Costume& costume) {
  HeadPainter painter;
  AddFace(painter, costume);
  AddHair(painter, costume);
  AddHat(painter, costume);
  return painter.mesh.Build();
}

// Returns null for no mask, so callers must expect a null mesh.
MeshRef MaskMesh(const Costume& costume) {
  using enum Costume::Mask;
  HeadPainter p;
  p.In(costume.maskColor);
  switch (costume.mask) {
    case None: return nullptr;
    case Shades: p.Wrap(0.7f, 0.77f, 0.03f).Boxes({kEyeX, kEyeY, kFace}, {0.44f, 0.32f, 0.14f}); break;
    case Bandit:
      // The band is 0.06 thick and covers the eyes of the face, so they are drawn again on layers
      // 4 and 5, at 0.08 and 0.1.
      p.Wrap(0.48f, 0.84f, 0.06f)
          .In(kWhite)
          .Marks(kEyeX, kEyeY, 0.26f, 0.2f, 4)
          .In(kInk)
          .Marks(0.24f, kEyeY, 0.12f, 0.16f, 5);
      break;
    case Scarf: p.Wrap(-0.04f, 0.5f, 0.085f).Tubes({0, 0.1f, 0.5f}, {0, -0.4f, 0.55f}, 0.35f, 0); break;
    // Mark rather than Marks, since a mirrored patch would cover both eyes. The strap runs aslant
    // across the brow.
    case Patch: p.Mark(kEyeX, kEyeY, 0.36f, 0.36f, 4).Mark(0, 0.84f, 1.3f, 0.07f, 4, -16); break;
    case Visor: p.Boxes({0, 0.62f, 0.45f}, {1.3f, 0.55f, 0.46f}).In(kWhite).Mark(0.35f, 0.72f, 0.3f, 0.08f, 6); break;
    case Gas:
      p.Boxes({0, 0.48f, 0.52f}, {1.16f, 0.9f, 0.28f}).Tubes({0, 0.28f, 0.6f}, {0, 0.12f, 1.05f}, 0.22f, 0.28f);
      // The goggles end at 0.72, in front of the mask's face at 0.66.
      p.In(kLightLeaf).Tubes({kEyeX, 0.68f, 0.6f}, {kEyeX, 0.68f, 0.72f}, 0.2f, 0.2f);
      break;
    case Skull:
      p.Wrap(0.02f, 1.25f, 0.08f).In(kInk).Marks(0.3f, 0.7f, 0.36f, 0.36f, 5).Marks(0, 0.43f, 0.13f, 0.13f, 5, 45);
      p.Marks(0, 0.2f, 0.76f, 0.04f, 5).Marks(0.09f, 0.2f, 0.04f, 0.22f, 5).Marks(0.27f, 0.2f, 0.04f, 0.22f, 5);
      break;
    case Clown:
      p.Balls({0, 0.45f, 0.7f}, Vec3(0.19f)).Marks(0, 0.17f, 0.44f, 0.14f, 4).Marks(0.29f, 0.24f, 0.28f, 0.14f, 4, 40);
      break;
    case Muzzle:
      p.Boxes({0, 0.3f, 0.7f}, {0.56f, 0.36f, 0.34f}).In(kInk).Boxes({0, 0.44f, 0.86f}, {0.22f, 0.14f, 0.1f});
      break;
    case Pumpkin:
      // The carved face uses layer 7, at 0.14, because the shell stands out by 0.12.
      p.Wrap(0, 1.26f, 0.12f).Boxes({0, 0.63f, 0}, {1.8f, 0.95f, 1.1f}).In(kNeedle).Drum(0, 0.42f, 0.17f, 0.1f, 5);
      p.In(kInk)
          .Marks(0.33f, 0.78f, 0.28f, 0.28f, 7, 45)
          .Marks(0, 0.27f, 0.6f, 0.16f, 7)
          .Marks(0.38f, 0.35f, 0.32f, 0.14f, 7, 40);
      break;
    case Frog:
      // Each ball reaches further forward than the one around it, to 0.67, 0.73 and 0.78, so white
      // and pupil show as rings.
      p.Balls({0.4f, 1.38f, 0.35f}, Vec3(0.32f)).In(kWhite).Balls({0.4f, 1.42f, 0.52f}, Vec3(0.21f));
      p.In(kInk).Balls({0.4f, 1.43f, 0.68f}, Vec3(0.1f));
  }
  return p.mesh.Build();
}

}  // namespace zd
