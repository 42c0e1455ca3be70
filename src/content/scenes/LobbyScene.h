#pragma once

namespace zd {

class Scene;

void BuildLobbyScene(Scene& scene);

}  // namespace zd
