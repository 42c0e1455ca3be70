// Hamlets and the roads between them.

#include <fmt/format.h>

#include "content/island/Planner.h"
#include "content/island/Relief.h"

namespace zd {
namespace {

constexpr float kRoadWidth = 15;
// Less than `kHamletRadius`, so that both ends of the street lie on level ground.
constexpr float kHalfStreet = 110;
constexpr float kPlotWidth = 50;
constexpr int kPlotsASide = 4;
/// From the middle of the street to the fronts of the houses.
constexpr float kBuildingLine = 23;

/// The end of the hamlet's street that is nearer to `other`, as an offset from its middle.
Vec2 GateTowards(const IslandLayout::Hamlet& hamlet, const IslandLayout::Hamlet& other) {
  const Vec3 along = hamlet.spot.Rotation() * kRight * kHalfStreet;
  return OnMap(glm::dot(along, other.spot.position - hamlet.spot.position) > 0 ? along : -along);
}

/// A spot to the side of and ahead of another.
Spot Beside(const Spot& spot, float x, float z, float yaw = 0) { return spot * Spot{{x, 0, z}, yaw}; }

// Looks the house up by index, so it must be in `layout.houses` before its doors are added.
void AddDoors(Planner& planner, const BuildingModel& model, const Spot& spot, int house) {
  IslandLayout& layout = planner.layout;
  const bool shop = layout.houses[house].kind == BuildingKind::Shop;
  for (const Spot& local : model.hinges) {
    // Every other door but a shop's hangs from the right-hand jamb.
    const bool closedAt180 = !shop && layout.doors.size() % 2 == 1;
    const float width = BuildingModel::kDoorSize.x;
    // A door that closes at 180 is hinged one width further along, and its middle is then found by
    // stepping back. Both kinds agree on the middle: for a door 4 wide, 4 - 2 and 0 + 2 are both
    // 2.
    const Spot hinge = spot * local * Spot{{closedAt180 ? width : 0, 0, 0}};
    const Spot middle = Beside(hinge, closedAt180 ? -width / 2 : width / 2, 0);
    layout.doors.push_back({fmt::format("Door {}", layout.doors.size()), hinge, middle.position, house, closedAt180});
    planner.KeepClear(OnMap(middle.position), 10);
  }
}

/// `plot` is the middle of the house's front, facing the street.
void AddFrontGarden(Planner& planner, const Spot& plot, BuildingKind kind) {
  const BuildingModel& model = ModelOf(kind);
  const bool warehouse = kind == BuildingKind::Warehouse;
  // A warehouse's path leaves from the middle of its front. The other kinds read the first hinge,
  // so their models need at least one; half a door's width leads from the hinge to the middle of
  // the opening.
  const float doorX = warehouse ? 0 : model.hinges[0].position.x + BuildingModel::kDoorSize.x / 2;
  // The path ends 5 from the middle of the street, within the street's half width of 7.5, so the
  // two overlap and leave no gap.
  planner.AddRoad({{OnMap(Beside(plot, doorX, 0).position), OnMap(Beside(plot, doorX, kBuildingLine - 5).position)},
                   warehouse ? 17.0f : 6.0f,
                   true});
  if (kind == BuildingKind::Cottage) {
    for (const float x : {-12.0f, -2.0f, 16.0f}) planner.AddScenery(SceneryKind::PicketFence, Beside(plot, x, 11));
    planner.AddScenery(SceneryKind::FloweringBush, Beside(plot, -10, 4.5f), 0.7f);
  } else if (warehouse) {
    planner.AddScenery(SceneryKind::Crate, Beside(plot, 12.5f, 3.5f, 8));
    planner.AddScenery(SceneryKind::Crate, Beside(plot, 15.5f, 7.5f, 35));
    planner.AddScenery(SceneryKind::Barrel, Beside(plot, -12, 3));
  } else {
    planner.AddScenery(SceneryKind::Barrel, Beside(plot, 17, 3));
    planner.AddScenery(SceneryKind::Bush, Beside(plot, -17, 5), 0.6f);
  }
}

void AddHouse(Planner& planner, int hamlet, const Spot& plot, BuildingKind kind) {
  IslandLayout& layout = planner.layout;
  const BuildingModel& model = ModelOf(kind);
  // `plot` marks the front, so the house's middle lies half its depth behind.
  const Spot spot = Beside(plot, 0, -model.footprint.y / 2);
  const int house = static_cast<int>(layout.houses.size());
  layout.houses.push_back({fmt::format("House {}", house), kind, spot, hamlet, planner.random.Int(0, 999)});
  planner.BuildOver(spot, model.footprint + 2.0f);
  planner.KeepClear(OnMap(spot.position), glm::length(model.footprint) / 2 + 5);

  AddDoors(planner, model, spot, house);
  for (const auto& piece : model.furniture) planner.AddBreakable(piece.kind, spot * piece.spot, 1, house);
  for (const Spot& local : model.boxSpots) layout.boxSpots.push_back(spot * local);
  for (const Spot& local : model.lootSpots) layout.lootSpots.push_back(spot * local);
  AddFrontGarden(planner, plot, kind);
}

/// A plot without a house: a landmark to know the hamlet by, and loot in the open.
void AddGreen(Planner& planner, const Spot& plot, SceneryKind landmark) {
  planner.AddScenery(landmark, Beside(plot, 0, -14));
  planner.AddBreakable(BreakableKind::Maple, Beside(plot, 16, 2), 0.75f);
  planner.layout.boxSpots.push_back(Beside(plot, -10, 2));
  planner.layout.lootSpots.push_back(Beside(plot, 2, 5));
  planner.KeepClear(OnMap(plot.position), 18);
}

void FurnishStreet(Planner& planner, const Spot& street) {
  planner.AddRoad(
      {{OnMap(Beside(street, -kHalfStreet, 0).position), OnMap(Beside(street, kHalfStreet, 0).position)}, kRoadWidth});
  for (int i = -2; i <= 2; ++i) {
    // Odd steps, -1 included since its remainder is not 0, put the lamp on one side and the car on
    // the other; even steps swap them.
    const float side = i % 2 ? 1 : -1;
    planner.AddScenery(SceneryKind::StreetLamp, Beside(street, i * kPlotWidth, side * (kRoadWidth / 2 + 1.5f)));
    // No car also means no draw for its angle, so changing this chance shifts the planner's later
    // draws.
    if (!planner.random.Chance(0.55f)) continue;
    const float askew = planner.random.Float(-7, 7);
    planner.AddBreakable(BreakableKind::Car, Beside(street, i * kPlotWidth, -side * 5.5f, side * 90 + askew));
  }
  for (const float x : {-70.0f, -20.0f, 30.0f, 80.0f}) planner.layout.lootSpots.push_back(Beside(street, x, 0));
}

}  // namespace

void LayRoad(Planner& planner, const IslandLayout::Hamlet& from, const IslandLayout::Hamlet& to) {
  constexpr float kSegmentLength = 14;
  constexpr float kMeander = 45;
  const Vec2 out = GateTowards(from, to), in = GateTowards(to, from);
  const Vec2 start = OnMap(from.spot.position) + out, end = OnMap(to.spot.position) + in;
  const float length = glm::distance(start, end);
  // `out` and `in` are as long as half a street, so this scales them to a third of the road: for
  // 330 between the gates, `lead` is 1.
  const float lead = length / 3 / kHalfStreet;
  const int segments = RoundToInt(length / kSegmentLength);

  IslandLayout::Road road{{}, kRoadWidth};
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments, s = 1 - t;
    const Vec2 curve =
        s * s * s * start + 3 * s * s * t * (start + out * lead) + 3 * s * t * t * (end + in * lead) + t * t * t * end;
    // The last factor is 1 halfway and 0 at both ends, where it also starts off flat, so the road
    // strays by up to 45 on each axis yet still meets the streets head on. The two wavelengths
    // differ so that x and z wander separately.
    road.points.push_back(curve + Vec2(Noise(curve, 260), Noise(curve, 270)) * kMeander * (16 * s * s * t * t));
  }
  planner.AddRoad(std::move(road));
}

void Settle(Planner& planner, int hamlet) {
  constexpr SceneryKind kLandmarks[] = {SceneryKind::Windmill, SceneryKind::WaterTower, SceneryKind::Well};
  constexpr int kPlots = 2 * kPlotsASide;
  const Spot street = planner.layout.hamlets[hamlet].spot;
  FurnishStreet(planner, street);

  // Going round the plots in steps of three mixes the kinds; every third hamlet has a second green.
  for (int turn = 0; turn < kPlots; ++turn) {
    // 3 shares no factor with 8, so each plot comes up once: hamlet 1 takes 5, 0, 3, 6, 1, 4, 7,
    // 2. A step of 2 would put two houses on one plot.
    const int number = (hamlet * 5 + turn * 3) % kPlots;
    // The middles of the plots are at -75, -25, 25 and 75.
    const float x = (number % kPlotsASide - (kPlotsASide - 1) / 2.0f) * kPlotWidth;
    // Plots 4 to 7 use the street turned about, so that the same offsets put them across it,
    // facing back.
    const Spot side = Beside(street, 0, 0, number < kPlotsASide ? 0 : 180);
    const Spot plot = Beside(side, x, -kBuildingLine);
    if (turn == 0) {
      AddGreen(planner, plot, kLandmarks[hamlet % 3]);
    } else if (turn == 1 && hamlet % 3 == 0) {
      AddGreen(planner, plot, SceneryKind::Well);
    } else {
      // Each hamlet gets two shops; odd ones get a second warehouse in place of a cottage.
      const bool warehouse = turn == 2 || (turn == 7 && hamlet % 2 == 1);
      const bool shop = turn == 3 || turn == 6;
      AddHouse(planner, hamlet, plot,
               warehouse ? BuildingKind::Warehouse
               : shop    ? BuildingKind::Shop
                         : BuildingKind::Cottage);
    }
  }
}

}  // namespace zd
