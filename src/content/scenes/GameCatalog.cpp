#include "content/scenes/GameCatalog.h"

#include "content/island/Island.h"
#include "content/island/IslandLayout.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// Turns its object slowly about the vertical.
class Turntable final : public Component {
 public:
  void Update() override { Self().Rotate(kUp * kDegreesASecond * DeltaTime()); }

 private:
  static constexpr float kDegreesASecond = 5;
};

void BuildFlyover(Scene& scene) {
  BuildIsland(scene, IslandTier::Lush);
  Object& pivot = scene.Create("Pivot", IslandLayout::Get().hamlets.front().spot.position);
  pivot.Add<Turntable>();
  pivot.AddChild("Camera", {0, 55, -150}, Euler(14, 0, 0)).SetTag("MainCamera").Add<Camera>();
}

}  // namespace

std::shared_ptr<const Catalog> GameCatalog() { return std::make_shared<Catalog>(Catalog{{{"Flyover", BuildFlyover}}}); }

}  // namespace zd
