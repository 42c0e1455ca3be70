#pragma once

#include "platform/scene/Catalog.h"

namespace zd {

/// The networked avatar of a battle-royale match.
Template AvatarTemplate();

/// That of Vorezod Ured.
Template HunterTemplate();

/// What avatars and bots alike are made of: a networked body that can be seen, hit and looted.
void BuildFighter(Object& root);

}  // namespace zd
