#pragma once

namespace zd {

class Scene;

/// The scene of Vorezod Ured.
void BuildHuntersScene(Scene& scene);

}  // namespace zd
