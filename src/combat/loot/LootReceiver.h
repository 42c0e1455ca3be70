#pragma once

#include "combat/Items.h"
#include "platform/net/NetworkComponent.h"

namespace zd {

/// Keeps this client's pickups in step with what an avatar or a bot drops and takes. Pickups are never networked
/// objects: their names are what clients agree on.
class LootReceiver final : public NetworkComponent {
 public:
  using Templates = Template (*)(const Item&);

  explicit LootReceiver(Templates templateOf) : templateOf_(templateOf) {}

  /// Puts an item on the ground, on this client only.
  Object& Create(const Item& item, Vec3 position, Quat rotation) const;
  /// Removes the pickup of that name and tag from this client, hidden or not. Nothing else can be removed this way.
  void Destoryobject(const std::string& name, const std::string& tag) const;

  void Awake() override;

 private:
  void OpenBox(const std::string& name) const;
  void CreateLoot(const Item& item, Vec3 point, float yaw, const std::string& identity) const;

  Templates templateOf_;
};

}  // namespace zd
