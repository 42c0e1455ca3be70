/*
 * Drives the building tool by keyboard and mouse: placing, refusing, turning and changing
 * material, then rebinding a key in a menu. AddTool puts together the grid, three pieces from
 * MakePiece, and the key selector from AddKeys. PlayGridBuilder moves the tool's build point by
 * hand and counts the placed clones by name after each attempt. The steps build on each other,
 * since the chosen piece, the material and the walls already placed carry over.
 */
#include "prototypes/GridBuilder.h"

#include "platform/geometry/MeshBuilder.h"
#include "playtest/scenarios/prototypes/Workshop.h"

namespace zd {
namespace {

// Sizes and tags are both indexed by the kind of piece, so their order must agree with each other
// and with the indices of StructurePlacer, such as kStairs and kFloor.
constexpr Vec3 kSizes[] = {{4, 2, 4}, {4, 4, 0.4f}, {4, 0.4f, 4}};
constexpr const char* kTags[] = {"Stairs", "Wall", "Floor"};
constexpr Color kStuffs[] = {Rgb(0xc39460), Rgb(0xb5503a)};

StructurePlacer::Piece MakePiece(Scene& scene, int kind) {
  // The preview starts inactive, which is why finding it active later proves that its piece was
  // chosen.
  StructurePlacer::Piece piece{scene.Create("Preview").SetTag(kTags[kind]).SetActive(false), scene.Create("Turn")};
  for (int stuff = 0; stuff < 2; ++stuff) {
    piece.previewMeshes[stuff] = MeshBuilder().Box(Vec3(0), kSizes[kind]).Build();
    // Captures by value, because the builder runs when a piece is placed, long after this loop and
    // its counters are gone.
    piece.toPlace[stuff] = {stuff ? "Brick" : "Wood", [=](Object& root) {
                              Workshop::MakeBlock(root.SetTag(kTags[kind]), kSizes[kind], kStuffs[stuff]);
                            }};
  }
  auto& support = piece.preview->Add<CollisionDetectionEdge>();
  support.MeshR = piece.preview->Add<MeshRenderer>(piece.previewMeshes[0]);
  support.CennterPiece = piece.preview;
  // Puts a detector two units from the centre on each side, half of the four-unit grid cell. Edge
  // 0 lies straight ahead, and each next one is a quarter turn further.
  for (int edge = 0; edge < 4; ++edge) {
    support.Pdetect[edge] =
        piece.preview->AddChild("Edge", Euler(0, 90 * edge, 0) * kForward * 2.0f).Add<PointdetectiononEdge>();
  }
  return piece;
}

// The object stays inactive until every label is set, so the selector does not become active with
// empty ones.
KeySelector& AddKeys(Workshop& shop) {
  auto& keys = shop.scene.Create("Keys").SetActive(false).Add<KeySelector>();
  for (auto& label : keys.keysText) label = shop.AddLabel();
  keys.Self().SetActive(true);
  return keys;
}

StructurePlacer& AddTool(Workshop& shop) {
  shop.scene.Create("Grid").Add<Grid>().size = Vec3(4);
  auto& tool = shop.scene.Create("Tool").Add<StructurePlacer>();
  for (int kind = 0; kind < 3; ++kind) tool.pieces[kind] = MakePiece(shop.scene, kind);
  tool.Matbuild = {MakeMaterial({Rgb(0x40ff60)}), MakeMaterial({Rgb(0xff4040)}), MakeMaterial({Rgb(0xffe040)})};
  tool.BuildPointRef = shop.scene.Create("Point", {0.7f, 0.4f, 15});
  tool.RotRef = shop.camera;
  tool.AudioS = tool.Self().Add<AudioSource>();
  tool.KeySel = AddKeys(shop);
  return tool;
}

}  // namespace

void PlayGridBuilder(const Playtest& playtest) {
  Rig rig(std::make_shared<Catalog>(), playtest.rigOptions);
  Workshop shop(rig);
  StructurePlacer& tool = AddTool(shop);
  // Returns how many objects of that name exist in all, not how many this attempt added. A count
  // that stays at 1 therefore means that nothing was built.
  const auto build = [&](const char* copy = "Brick(Clone)") {
    rig.Run(1);
    shop.Strike(InputKey::B);
    return shop.scene.Named(copy).size();
  };
  const auto yaw = [](const Object& object) { return std::lround(ToEuler(object.Rotation()).y); };
  shop.Strike(InputKey::Digit3);
  shop.Strike(InputKey::MouseRight);
  // With cells of four units the build point (0.7, 0.4, 15) snaps to (0, 0, 16): 0.7 / 4 rounds to
  // 0 and 15 / 4 = 3.75 rounds to 4.
  rig.Require(build() == 1 && glm::distance(shop.scene.Find("Brick(Clone)")->Position(), Vec3(0, 0, 16)) < 1e-3f,
              "a brick wall on the nearest grid point");
  rig.Require(build() == 1, "no second wall in the same place");
  // This cell is free, so only the lack of support can stop the wall.
  tool.BuildPointRef->SetPosition({4, 8, 16});
  rig.Require(build() == 1, "no wall in mid-air");

  tool.BuildPointRef->SetPosition({8.7f, 0.4f, 15});
  rig.Run(1);
  shop.Strike(InputKey::Digit2);
  // Held for a whole second instead of tapped, so the tool gets many steps in which it could
  // build.
  shop.input.Press(InputKey::B);
  rig.Run(1);
  shop.input.Release(InputKey::B);
  rig.Require(shop.scene.Named("Brick(Clone)").size() == 1, "nothing built while the tool is off");
  shop.Strike(InputKey::Digit2);
  shop.Strike(InputKey::Digit3);
  shop.Strike(InputKey::R);
  shop.Strike(InputKey::MouseRight);
  rig.Require(build("Wood(Clone)") == 1 && yaw(*shop.scene.Find("Wood(Clone)")) == 180,
              "a second press of the material key to go back to wood, and the wall to turn half round");
  shop.Strike(InputKey::Digit1);
  shop.Strike(InputKey::R);
  rig.Require(yaw(*tool.pieces[StructurePlacer::kStairs].rotationReference) == 90, "the stairs to turn a quarter");
  playtest.Stage(rig, "grid builder");

  auto& menu = shop.scene.Create("Menu").Add<uicontroller>();
  // Stands in for the menu's button: it tells the selector which binding the next key press will
  // set, here the floor's.
  menu.MenuButtton = shop.scene.Create("Open").Add<Button>([&] { tool.KeySel->SetBuildInt(1); });
  menu.ExitMenuButtton = shop.scene.Create("Close").Add<Button>([&] { menu.SetTimeScale(1); });
  shop.Strike(InputKey::P);
  shop.Strike(InputKey::K);
  rig.Require(shop.client.clock.timeScale == 0 && !shop.input.cursorLocked && shop.input.cursorConfined,
              "time to stand still and the cursor to be free within the window in the menu");
  shop.Strike(InputKey::Escape);
  shop.Strike(InputKey::K);
  rig.Require(tool.pieces[StructurePlacer::kFloor].preview->IsActive(), "the rebound key to choose the floor");
  // A second selector, made from nothing, must come up with K, so the binding has to be stored
  // outside the first one.
  rig.Require(AddKeys(shop).FloorKey == InputKey::K, "the binding to be kept");
}

}  // namespace zd
