#pragma once

#include <string>

namespace zd {

class ManagGame;
class Object;
class Scene;

/// What the scenes of both modes start with.
struct MatchScene {
  Object& camera;
  ManagGame& manager;
};

/// Adds the main camera, the registry, the launcher, the adverts, and the manager that spawns `avatarTemplate` once a
/// room is joined.
MatchScene BuildMatchScene(Scene& scene, std::string avatarTemplate, bool huntersMode);

}  // namespace zd
