#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <string>

#include "apps/game/Servers.h"

namespace zd {

struct GameOptions {
  std::filesystem::path dataFolder;
  glm::ivec2 windowSize{1280, 720};
  ServerChoice servers;
};

/// Runs the game in a window until the player quits. Returns why it could not, or nothing.
std::string RunGame(const GameOptions& options);

}  // namespace zd
