#pragma once

#include "combat/Items.h"
#include "platform/scene/Catalog.h"

namespace zd {

Template PickupTemplate(const Item& item);

/// Strews the island's boxes and loose items under the object tagged "BoxsItem", the same on every client.
void AddIslandLoot(Scene& scene);

}  // namespace zd
