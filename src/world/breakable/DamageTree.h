#pragma once

#include <array>

#include "platform/audio/Sound.h"
#include "platform/geometry/Mesh.h"
#include "platform/scene/Object.h"

namespace zd {

class ParticleSystem;

/// A tree, car, shelf or table that the axe can fell. Its object's name is its address on the network.
class DamageTree final : public Component {
 public:
  /// Shows the hit, and tells whether the health has run out.
  bool GetDamage(float damage);
  void DestoryThis();
  bool IsBroken() const { return broken_; }

  bool IsTree = true;  ///< Which of the two healths counts.
  float health = 0.5f;
  float HealthNotTree = 0;

  /// The first hit swaps in a mesh from the shared table, chosen by the first of the four flags that is set.
  bool IsNewWayOther = false;
  bool IsCar = false, IsShopShelf_01 = false, IsShopShelf_02 = false, IsTable = false;

  std::array<Handle<ParticleSystem>, 4> TreeEfeect;
  Handle<Object> Expotion;
  Handle<Object> TempTree;  ///< Stands in for the object's own renderer until the first hit.
  SoundRef AttackTree;

 private:
  MeshRef BrokenMesh() const;
  void ShowBrokenLook();
  void TreeEffect();

  bool broken_ = false;
};

}  // namespace zd
