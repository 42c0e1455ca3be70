#pragma once

#include "player/presentation/Mannequin.h"

namespace zd {

/// By outfit number.
std::span<const Outfit> Outfits();

}  // namespace zd
