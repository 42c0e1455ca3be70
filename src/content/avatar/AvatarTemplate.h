#pragma once

#include "platform/scene/Catalog.h"

namespace zd {

/// The networked avatar of a battle-royale match.
Template AvatarTemplate();

/// What the avatars of both modes are made of.
void BuildAvatar(Object& root, bool huntersMode);

}  // namespace zd
