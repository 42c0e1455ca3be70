#pragma once

// The scenes that the game only passes through.
namespace zd {

class Object;
class Scene;

/// A picture with the logo and a spinner over everything else; `backdrop` numbers the picture.
Object& AddWaitingScreen(Scene& scene, int backdrop);

/// The first scene, which sees to the expansion file.
void BuildStartScene(Scene& scene);
/// Where the app comes back after that download; it leads on to the lobby.
void BuildHomeScreenScene(Scene& scene);
/// Between two matches of Vorezod Ured.
void BuildBackToHuntersScene(Scene& scene);

}  // namespace zd
