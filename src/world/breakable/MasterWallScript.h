#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace zd {

/// Says which row of the shared mesh table the walls below this object use.
class TybeHouse final : public Component {
 public:
  enum Number { kHouse1 = 1, kHouse2, kWarehouse };

  explicit TybeHouse(int number) : TybeHouseNum(number) {}

  int TybeHouseNum;
};

/// A house wall that the axe can break. Its object's name is its address on the network.
///
/// An untouched house is drawn as the one mesh `AllParts`. When a wall falls, the part slots take over: objects whose
/// renderers are off until then. A fallen wall that is itself a slot stays unseen, because its object is inactive.
class MasterWallScript final : public Component {
 public:
  /// Shows the hit, and tells whether the health has run out.
  bool GetDamage(float damage);
  void Destoryyy();
  bool IsBroken() const { return !IsEnabled(); }

  void Awake() override;

  bool IsNewWayHouses = false;  ///< The slots get their meshes from the shared table.
  bool IsHouse1 = true;
  bool IsWarehouse = false;
  float health = 100;  ///< The axe takes 50.
  Handle<Object> Expotion, Expotion2;
  Handle<Object> AllParts;
  Handle<Object> MyPart;
  std::array<Handle<Object>, 8> OtherPart;

 private:
  void ShowPart(const Handle<Object>& slot) const;
  void HideMyPartIfHouseIsWhole() const;
};

/// Passes the hits on a collider to the wall that it is a piece of.
class ChildWallScript final : public Component {
 public:
  explicit ChildWallScript(Handle<Object> wall) : Master(std::move(wall)) {}

  bool MathDamage(float damage) { return Master->Get<MasterWallScript>().GetDamage(damage); }
  const std::string& NameObject() const { return Master->Name(); }
  void Destorythis() { Master->Get<MasterWallScript>().Destoryyy(); }

  Handle<Object> Master;
};

}  // namespace zd
