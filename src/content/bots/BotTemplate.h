#pragma once

#include "platform/scene/Catalog.h"

namespace zd {

/// The networked bot.
Template BotTemplate();

}  // namespace zd
