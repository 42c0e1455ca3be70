/*
 * Moves named interface widgets to positions from a constant table when their object awakes. One
 * template does the work, and each alias at the end binds it to a table, so a new layout needs
 * only a table and an alias.
 */
#pragma once

#include <string_view>

#include "platform/scene/Object.h"
#include "platform/ui/AnchoredRect.h"

namespace zd {

/// A widget's name and its anchored position.
struct FixedPlace {
  // Must match the name in the scene exactly, or the entry has no effect.
  std::string_view widget;
  Vec2 position;
};

/// Puts those of a table's widgets that lie under its object in their places.
template <const auto& kTable>
class FixedPlaces final : public Component {
 public:
  // Runs once, so a position changed later by other code is not put back.
  void Awake() override {
    for (const FixedPlace& place : kTable) {
      // A table may name widgets that are missing under this object; those entries are passed
      // over.
      if (Object* widget = Self().FindChild(place.widget)) widget->Get<AnchoredRect>().position = place.position;
    }
  }
};

// The tables are template arguments by reference, so they need static storage. `inline` makes each
// a single object across the program, and with it each alias a single type.
inline constexpr FixedPlace kExitPanelPlaces[] = {
    {"QualityText", {0, -101.6f}},      {"Qualitylow", {-137.1f, -163.8f}}, {"Qualitymedim", {2.75f, -163.8f}},
    {"Qualityhigh", {142.5f, -163.8f}}, {"senText", {-3.05f, -239.8f}},     {"senlow", {-137.1f, -305.1f}},
    {"senmedim", {2.75f, -305.1f}},     {"senhigh", {142.5f, -305.1f}},     {"exitbutton", {-16.8f, -30}},
    {"lobbybutton", {0, 50.8f}},        {"optingtext", {105.9f, -38.94f}},  {"lobbytext", {9.9f, 0}},
    {"lobbyimage", {36.2f, -3.1f}}};
inline constexpr FixedPlace kSlotPlaces[] = {{"Panal1", {88.8f, 0}}, {"Panal2", {269.5f, 0}}};
inline constexpr FixedPlace kMedicinePlaces[] = {
    {"textconter", {-4.1f, 59.58f}}, {"Imagecounter", {-4.5f, 58.16f}}, {"Imagecounter2", {-4.5f, 58.16f}}};
inline constexpr FixedPlace kCounterPlaces[] = {
    {"texthealth", {-39.1f, 17.1f}}, {"textmissle", {-39.1f, 17.1f}}, {"textgrendle", {23.7f, -34}}};
inline constexpr FixedPlace kJumpPlaces[] = {{"jumpText", {0, -64.8f}}};

using setpostionPanalExit = FixedPlaces<kExitPanelPlaces>;
using SetPanalSize = FixedPlaces<kSlotPlaces>;
using Setmedice = FixedPlaces<kMedicinePlaces>;
using Setpostingsome = FixedPlaces<kCounterPlaces>;
using Setpostionjump = FixedPlaces<kJumpPlaces>;

}  // namespace zd
