#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// While its object is shown the mouse is not captured, so that the player can click.
class FreesPointer final : public Component {};

}  // namespace zd
