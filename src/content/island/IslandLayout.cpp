/*
 * Plans the whole island once and hands out the same constant layout from then on. Fixed tables
 * give the hamlets, roads and zip lines; Plan turns them into ground heights and then lets a
 * Planner fill in the rest, each step building on the ones before. CellAt ties a point on the map
 * to its entry in the heightfield's cells.
 */
#include "content/island/IslandLayout.h"

#include "content/island/Planner.h"
#include "content/island/Relief.h"

namespace zd {
namespace {

struct HamletSite {
  const char* name;
  Vec2 center;
  float yaw;
};

// Most lie where one of the zone's layouts ends.
constexpr HamletSite kSites[] = {
    {"Gullhaven", {2460, 760}, -100},  {"Eastmere", {2540, -420}, -85},   {"Cockle Bay", {2223, -1360}, -35},
    {"Brinecombe", {1600, -1533}, 0},  {"Fernhollow", {740, -1144}, 55},  {"Westwatch", {620, -180}, -80},
    {"Larkfield", {1010, 290}, -50},   {"Northgate", {1388, 900}, -45},   {"Millbrook", {2010, 15}, -35},
    {"Middlemoor", {1520, -330}, -15}, {"Applegarth", {1010, -660}, -45}, {"Thistledown", {2018, -900}, 55},
};

// Pairs of indices into kSites, so {0, 1} joins Gullhaven to Eastmere. Reordering the sites would
// reroute the roads.
constexpr std::pair<int, int> kRoadLinks[] = {{0, 1}, {1, 2},  {2, 3},  {3, 4}, {4, 5},  {5, 6},  {6, 7},
                                              {8, 9}, {9, 10}, {10, 4}, {8, 0}, {9, 11}, {11, 2}, {6, 9}};

/// Each from a hill down to the edge of a hamlet.
constexpr std::pair<Vec2, Vec2> kZipLines[] = {
    {{1540, 240}, {1880, 120}}, {{1500, -900}, {1530, -480}}, {{1400, -1020}, {1130, -740}},
    {{1420, 250}, {1140, 260}}, {{800, 700}, {920, 410}},     {{2500, 130}, {2170, -10}},
};

IslandLayout Plan() {
  IslandLayout layout;
  for (const HamletSite& site : kSites) {
    layout.hamlets.push_back({site.name, {{site.center.x, HamletHeight(site.center), site.center.y}, site.yaw}});
  }
  // The ground is shaped around the hamlets, so they must be in place first.
  layout.heights = ShapeGround(layout.hamlets);
  // One use for each height, all Meadow to begin with, as that is the enumerator with the value
  // zero.
  layout.uses.resize(layout.heights->heights.size());

  Planner planner(layout);
  planner.Reserve(IslandLayout::kAirstrip, IslandLayout::Use::Built);
  for (const auto& [from, to] : kRoadLinks) LayRoad(planner, layout.hamlets[from], layout.hamlets[to]);
  for (std::size_t hamlet = 0; hamlet < layout.hamlets.size(); ++hamlet) Settle(planner, static_cast<int>(hamlet));
  for (const auto& [from, to] : kZipLines) StringZipLine(planner, from, to);
  // Comes last, to fill what the airstrip, roads, hamlets and zip lines have left.
  FillCountryside(planner);
  return layout;
}

}  // namespace

// Plan and what it calls must work on the layout passed to them: calling Get before the first call
// has finished would re-enter the initialisation.
const IslandLayout& IslandLayout::Get() {
  static const IslandLayout kLayout = Plan();
  return kLayout;
}

int IslandLayout::CellAt(Vec2 point) const {
  // Clamped, so a point off the field gets the nearest edge cell. With the origin at (0, 0), a
  // spacing of 10 and 100 columns, (25, 17) is cell (2, 1), index 102.
  const glm::ivec2 cell = glm::clamp(glm::ivec2((point - heights->origin) / heights->spacing), glm::ivec2(0),
                                     glm::ivec2(heights->columns, heights->rows) - 1);
  return cell.y * heights->columns + cell.x;
}

}  // namespace zd
