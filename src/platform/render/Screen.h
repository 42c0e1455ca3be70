#pragma once

#include "platform/math/Math.h"

namespace zd {

/// The surface that a client is shown on, or would be if it had a window.
struct Screen {
  Vec2 size{1280, 720};  ///< In pixels.
};

}  // namespace zd
