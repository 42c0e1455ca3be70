/*
 * Generates the two walled yards in which the hunters mode is played, and a map picture of each. A
 * builder lays paving, walls and randomly chosen cover into a single mesh, and notes a coloured
 * box for each obstacle as it goes. Those boxes serve twice, as colliders in the scene and as
 * rectangles on the plan, so the picture agrees with what players bump into. The finished yards
 * are kept for the whole run and shared by both uses.
 */
#include "content/hunters/Yards.h"

#include "content/models/BreakableModels.h"
#include "content/models/Palette.h"
#include "content/models/SceneryModels.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/math/Random.h"
#include "platform/math/Rect.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

constexpr float kFloor = 0.85f;
constexpr float kWallHeight = 13;
constexpr float kCell = 16;
/// The ends, where the teams start, are left open.
constexpr float kClearEnds = 22;
// Its top is at 0.9 + 4 / 2 = 2.9.
constexpr Block kWaitingFloor{{-2757, 0.9f, -250}, {800, 4, 1200}};

enum class Cover { Container, Crates, Barrels, Barrier, Hay, Pine, Rock, Car, Ruin };

struct YardStyle {
  Rect area;
  Color ground, wall;
  std::vector<Cover> covers;
  std::uint64_t seed;
};

/// A walled yard as one mesh, with the boxes that collide.
struct Yard {
  // The colour is for the plan alone; what is seen in the yard is painted into the mesh.
  struct Solid {
    Block block;
    Color color;
  };

  Rect area;
  Color ground;
  MeshRef mesh;
  std::vector<Solid> solids;
  std::vector<Vec3> floodlights;
};

class YardBuilder {
 public:
  explicit YardBuilder(const YardStyle& style) : style_(style), random_(style.seed), yard_{style.area, style.ground} {}

  // Paving and covers draw from the same random sequence, so one more or one fewer draw in an
  // early step changes all that comes after it.
  Yard Build() {
    Pave();
    Enclose();
    const Rect& area = style_.area;
    // The first yard gets rows at z = -20 to 60 and columns at x = -24 to 40, so 6 by 5 cells, of
    // which about four in five are filled.
    for (float z = area.min.y + kClearEnds + kCell / 2; z < area.max.y - kClearEnds - 4; z += kCell) {
      for (float x = area.min.x + kCell / 2; x < area.max.x; x += kCell) {
        // The shift is small enough for the cell: a container 11 long, moved by 2, reaches 7.5
        // from the middle of a cell that ends at 8, so two neighbours never touch.
        if (random_.Chance(0.8f))
          AddCover(random_.Pick(style_.covers), {x + random_.Float(-1.5f, 1.5f), kFloor, z + random_.Float(-2, 2)});
      }
    }
    yard_.mesh = mesh_.Build();
    return yard_;
  }

 private:
  void Solid(Vec3 foot, Vec3 size, Color color) {
    // `foot` is the middle of the underside, while a block is stored by its centre: a height of 7
    // on the floor at 0.85 gives a centre at 4.35.
    const Block block{foot + kUp * (size.y / 2), size};
    mesh_.Paint(color).Box(block.center, block.size);
    yard_.solids.push_back({block, color});
  }

  void Model(const Mesh& mesh, const Block& solid, Vec3 foot, Color onPlan) {
    mesh_.Push(foot).Append(mesh).Pop();
    yard_.solids.push_back({{foot + solid.center, solid.size}, onPlan});
  }

  void Model(SceneryKind kind, Vec3 foot, Color onPlan) {
    // Both pointers are dereferenced, so only kinds that have a solid can be used as cover.
    Model(*ModelOf(kind).mesh, *ModelOf(kind).solid, foot, onPlan);
  }
  // Breakable kinds are merged into the yard's mesh here and get a plain box, so they stand as
  // fixed scenery.
  void Model(BreakableKind kind, Vec3 foot, Color onPlan) {
    Model(*ModelOf(kind).whole, ModelOf(kind).solid, foot, onPlan);
  }

  void Pave() {
    constexpr float kSlab = 4;
    const Rect& area = style_.area;
    // The sides of an area should be multiples of 4, as they are in both yards, or the last slabs
    // stick out beyond it.
    for (float z = area.min.y; z < area.max.y; z += kSlab) {
      for (float x = area.min.x; x < area.max.x; x += kSlab) {
        mesh_.Paint(style_.ground.Shaded(random_.Float(0.92f, 1.06f)))
            .Quad({x, kFloor, z}, {x, kFloor, z + kSlab}, {x + kSlab, kFloor, z + kSlab}, {x + kSlab, kFloor, z});
      }
    }
  }

  void Enclose() {
    const Vec2 middle = style_.area.Center(), size = style_.area.Size();
    for (const float side : {-0.5f, 0.5f}) {
      // Walls are 2 thick and centred 1 outside the area, so their inner faces lie on its edge: at
      // x = 48 the wall runs from 48 to 50. The extra 4 in length closes the corners.
      Solid({middle.x, kFloor, middle.y + side * (size.y + 2)}, {size.x + 4, kWallHeight, 2}, style_.wall);
      const float x = middle.x + side * (size.x + 2);
      Solid({x, kFloor, middle.y}, {2, kWallHeight, size.y}, style_.wall);
      int pillar = 0;
      for (float z = style_.area.min.y; z <= style_.area.max.y; z += kCell, ++pillar) {
        Solid({x, kFloor, z}, {3.6f, kWallHeight + 1.5f, 3}, style_.wall.Shaded(0.75f));
        // Pillars 2, 6, 10 and so on carry a lamp. The first yard has ten pillars a side, so two
        // lamps on each.
        if (pillar % 4 != 2) continue;
        // `side` is half a unit, so the lamp hangs 3.5 inward from the wall's centre.
        const Vec3 lamp{x - side * 7, kFloor + kWallHeight + 5, z};
        mesh_.Paint(palette::kCharcoal)
            .Tube({x, kWallHeight, z}, lamp, 0.3f, 0.2f, 5)
            .Paint(palette::kYellow)
            .Box(lamp, {2, 0.7f, 2});
        // The light sits 1 below the lamp's centre, clear of the box that stands for its housing.
        yard_.floodlights.push_back(lamp - kUp);
      }
    }
  }

  void AddContainer(Vec3 foot, bool across) {
    const Color paint = random_.Pick(palette::kAccents).Shaded(0.9f);
    const Vec3 along = across ? kRight : kForward, size = across ? Vec3(11, 7, 5) : Vec3(5, 7, 11);
    Solid(foot, size, paint);
    for (float rib = -5; rib <= 5; rib += 1.25f) {
      // The factor 1 - along removes the lengthwise part of the size, then 0.4 is put in its
      // place: across, a rib is 0.4 by 7.3 by 5.3. Ribs are only painted on and do not collide.
      mesh_.Paint(paint.Shaded(0.8f))
          .Box(foot + along * rib + kUp * 3.6f, (size + 0.3f) * (1.0f - along) + along * 0.4f);
    }
  }

  void AddCover(Cover cover, Vec3 foot) {
    // Drawn for every kind, even those that ignore it, so the kind alone does not shift the draws
    // at this point.
    const bool across = random_.Chance(0.6f);
    const Vec3 along = across ? kRight : kForward, aside = across ? kForward : kRight;
    switch (cover) {
      case Cover::Container: return AddContainer(foot, across);
      case Cover::Crates:
        // Two crates side by side, and a third on top, raised by the height of one crate's solid.
        for (const Vec3 offset : {along * -1.7f, along * 1.7f, kUp * ModelOf(SceneryKind::Crate).solid->size.y}) {
          Model(SceneryKind::Crate, foot + offset, palette::kTimber);
        }
        return;
      case Cover::Barrels:
        for (const Vec3 offset : {along * -1.4f, along * 1.4f, aside * 2.3f})
          Model(SceneryKind::Barrel, foot + offset, palette::kRed);
        return;
      // Sizes are put together from the axes: across, this is 9 by 3.2 by 1.4, otherwise 1.4 by
      // 3.2 by 9.
      case Cover::Barrier: return Solid(foot, along * 9.0f + aside * 1.4f + kUp * 3.2f, palette::kPaving);
      case Cover::Hay:
        for (const float offset : {-2.2f, 2.2f}) Model(SceneryKind::HayBale, foot + along * offset, palette::kWheat);
        return;
      case Cover::Pine: return Model(BreakableKind::Pine, foot, palette::kNeedle.Shaded(0.6f));
      case Cover::Rock: return Model(SceneryKind::Rock, foot, palette::kStone);
      case Cover::Car: return Model(BreakableKind::Car, foot, palette::kChalk);
      case Cover::Ruin:
        Solid(foot, along * 10.0f + aside * 1.5f + kUp * 7.0f, palette::kStone);
        // The short wall starts 0.6 aside, inside the long one's half thickness of 0.75, so the
        // corner has no gap.
        return Solid(foot + along * 4.2f + aside * 2.6f, along * 1.4f + aside * 4.0f + kUp * 5.0f,
                     palette::kStone.Shaded(0.9f));
    }
  }

  // A reference, so the style must outlive the builder. The temporaries in Yards() last until the
  // end of the full expression, and so past Build().
  const YardStyle& style_;
  Random random_;
  MeshBuilder mesh_;
  Yard yard_;
};

const std::array<Yard, 2>& Yards() {
  using enum Cover;
  // Built on the first call. A kind listed twice is there to be picked twice as often.
  static const std::array kYards{YardBuilder({{{-32, -50}, {48, 94}},
                                              palette::kAsphalt.Shaded(1.25f),
                                              Rgb(0xb5705a),
                                              {Container, Container, Crates, Barrels, Barrier, Car},
                                              3})
                                     .Build(),
                                 YardBuilder({{{278, 318}, {390, 542}},
                                              palette::kWoodFloor,
                                              palette::kStone,
                                              {Ruin, Ruin, Pine, Pine, Hay, Rock, Crates},
                                              8})
                                     .Build()};
  return kYards;
}

/// The plan lies on its side: z runs to the right.
TextureRef DrawPlan(const Yard& yard) {
  constexpr float kWidth = 360, kMargin = 3;
  // The margin of 3 takes in the pillars, which reach 2.8 outside the area.
  const Vec2 corner = yard.area.min - kMargin, size = yard.area.Size() + 2 * kMargin;
  // The first yard is 150 long with its margins, so 2.4 pixels to a unit and a picture 360 by 206.
  const float scale = kWidth / size.y;
  auto plan = std::make_shared<Texture>(Texture{int(kWidth), int(size.x * scale)});
  plan->pixels.assign(plan->width * plan->height, Pack(yard.ground.Shaded(0.7f)));
  // Later boxes paint over earlier ones whatever their height, so pillars show on top of the side
  // walls.
  for (const auto& [block, color] : yard.solids) {
    const Vec2 half = Vec2(block.size.x, block.size.z) / 2.0f, middle = Vec2(block.center.x, block.center.z) - corner;
    // x gives the row and z the column. Low ends are held at 0 here and high ends at the picture's
    // size in the loops, so no pixel outside it is written.
    const glm::ivec2 low = glm::max((middle - half) * scale, 0.0f), high = (middle + half) * scale;
    for (int row = low.x; row < std::min(high.x, plan->height); ++row) {
      for (int column = low.y; column < std::min(high.y, plan->width); ++column) plan->At(column, row) = Pack(color);
    }
  }
  return plan;
}

}  // namespace

void BuildYards(Scene& scene, Object& lights) {
  for (const Yard& yard : Yards()) {
    Object& root = scene.Create("Yard");
    root.Add<MeshRenderer>(yard.mesh);
    const Vec2 middle = yard.area.Center(), size = yard.area.Size();
    // The box is 10 thick with its top exactly at kFloor, and reaches 4 beyond the area, under the
    // walls.
    root.AddChild("Floor", {middle.x, kFloor - 5, middle.y}).Add<BoxCollider>(Vec3(size.x + 8, 10, size.y + 8));
    for (const Yard::Solid& solid : yard.solids)
      root.AddChild("Cover", solid.block.center).Add<BoxCollider>(solid.block.size);
    for (const Vec3 place : yard.floodlights)
      lights.AddChild("Floodlight").SetPosition(place).Add<Light>(Light::Kind::Point, Rgb(0xffe2a8), 0.9f, 55);
  }
  static const MeshRef kSlab = MeshBuilder().Paint(palette::kAsphalt).Box(Vec3(0), kWaitingFloor.size).Build();
  Object& waiting = scene.Create("WaitingFloor", kWaitingFloor.center);
  waiting.Add<MeshRenderer>(kSlab).castsShadow = false;
  waiting.Add<BoxCollider>(kWaitingFloor.size);
}

// `map` must be 1 or 2. Both plans are drawn on the first call, and the reference stays valid
// afterwards.
const TextureRef& YardPlan(int map) {
  static const std::array kPlans{DrawPlan(Yards()[0]), DrawPlan(Yards()[1])};
  return kPlans[map - 1];
}

}  // namespace zd
