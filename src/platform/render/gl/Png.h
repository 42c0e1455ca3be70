#pragma once

#include <filesystem>

#include "platform/geometry/Texture.h"

namespace zd {

/// Writes the picture, making its folder if need be. False if it could not.
[[nodiscard]] bool SavePng(const Texture& picture, const std::filesystem::path& path);

}  // namespace zd
