/*
 * Glides a preview to the grid point nearest the build point and places copies of it.
 * StructurePlacer's FixedUpdate checks support, then moves, turns and tints the preview; it leaves
 * SumD and InPlace for Update, which reads the keys. Support comes from CollisionDetectionEdge,
 * which looks for a piece with its own tag at the centre and asks its edge sensors for ground or
 * neighbours.
 */
#include "prototypes/GridBuilder.h"

#include "common/Tags.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

// Compares the squared distance, so points less than 0.00001 apart count as one.
bool SamePoint(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

Vec3 Grid::GetNearestPointOnGrid(Vec3 position) const {
  const Vec3 cells = (position - Self().Position()) / size;
  // With cells of 3 and the grid at 0, x = 4 is 1.33 cells and snaps to 3, while x = 5 is 1.67 and
  // snaps to 6. No component of size may be 0.
  return Self().Position() + Vec3(RoundToInt(cells.x), RoundToInt(cells.y), RoundToInt(cells.z)) * size;
}

void PointdetectiononEdge::CheckOverlap() {
  conected = std::ranges::any_of(
      GetClient().Get<Physics>().OverlapSphere(Self().Position(), radius),
      [](Collider* near) { return near->Self().Tag() == "point" || near->Self().Tag() == tags::kTerrain; });
}

bool CollisionDetectionEdge::SumDetect() {
  // Must run first, as it refreshes the flags and sensors read below.
  CheckConnection();
  return !SamePiecebool &&
         (Terrainbool || std::ranges::any_of(Pdetect, [](const auto& edge) { return edge->conected; }));
}

void CollisionDetectionEdge::CheckConnection() {
  SamePiecebool = Terrainbool = false;
  for (const Collider* near : GetClient().Get<Physics>().OverlapSphere(CennterPiece->Position(), radius)) {
    if (near->Self().Tag() == Self().Tag()) {
      SamePiecebool = true;
    } else if (near->Self().Tag() == tags::kTerrain) {
      Terrainbool = true;
    }
  }
  // An occupied place is refused whatever the edges feel, so their queries can be skipped.
  if (SamePiecebool && Terrainbool) return;
  for (const auto& edge : Pdetect) edge->CheckOverlap();
}

int StructurePlacer::QuarterTurn(float yaw, int previous) {
  // 45 gives ceil(0) = 0, 46 gives 90, and 315 gives 270.
  return yaw > -45 && yaw <= 315 ? static_cast<int>(std::ceil((yaw - 45) / 90)) * 90 : previous;
}

void StructurePlacer::Start() {
  grid = GetScene().FindFirst<Grid>();
  for (const Piece& piece : pieces) piece.preview->SetPosition(Self().Position() - kUp * 15.0f);
}

void StructurePlacer::FixedUpdate() {
  if (!BuildTool || !Preview().IsActive()) return;
  // Measured before the preview moves. InPlace is judged before the move too, so both speak of the
  // same spot.
  SumD = Support().SumDetect();
  m_Checkposition(GetNearestPoint(BuildPointRef->Position()));
  RotatePrebaf();
  ViabilityMaterial();
}

void StructurePlacer::m_Checkposition(Vec3 point) {
  if (!SamePoint(point, PreviousPoint)) {
    AudioS->PlayOneShot(stepSound);
    PreviousPoint = point;
  } else if (!Move) {
    return;
  }
  // Arrival is noticed on the step after the last move, which also ends the glide.
  InPlace = SamePoint(Preview().Position(), point);
  Move = !InPlace;
  if (Move) SetPosition(point);
}

void StructurePlacer::SetPosition(Vec3 target) {
  const Vec3 from = Preview().Position();
  // Starts from zero on each call, so no speed carries over between steps.
  Vec3 velocity(0);
  const Vec3 next =
      SmoothDamp(from, MoveTowards(from, target, lerptime * m_smoothDamp), velocity, m_smoothDamp, DeltaTime());
  // Far from the origin the last steps are too small for a float, and the glide would never end.
  Preview().SetPosition(next == from ? target : next);
}

void StructurePlacer::RotatePrebaf() {
  Rotation = QuarterTurn(ToEuler(RotRef->LocalRotation()).y, Rotation);
  Preview().SetRotation(Euler(0, Rotation, 0));
}

void StructurePlacer::ViabilityMaterial() {
  // An occupied place wins over the other tints; the buildable one needs both support and arrival.
  Support().MeshR->materials = {Matbuild[Support().SamePiecebool ? kOccupied
                                         : SumD && InPlace       ? kBuildable
                                                                 : kNotBuildable]};
}

void StructurePlacer::Update() {
  const Input& input = GetClient().Get<Input>();
  if (input.WasPressed(KeySel->BuildToolKey)) {
    // Closing the tool hides the previews. Opening it again shows none until a piece key calls
    // ChangeBuildPrefab.
    if (BuildTool) GatherPreviews();
    BuildTool = !BuildTool;
  }
  if (BuildTool && input.WasPressed(KeySel->StairsKey)) ChangeBuildPrefab(kStairs);
  if (BuildTool && input.WasPressed(KeySel->WallKey)) ChangeBuildPrefab(kWall);
  if (BuildTool && input.WasPressed(KeySel->FloorKey)) ChangeBuildPrefab(kFloor);
  // The flags keep their last values while the tool is off, when nothing would stop a pile of copies.
  if (BuildTool && input.IsHeld(InputKey::B) && SumD && InPlace) {
    const Piece& piece = pieces[IntBuild];
    // The copy takes its rotation from the piece's reference, not from the preview.
    GetScene().Instantiate(piece.toPlace[IntBuildMaterial], Preview().Position(), piece.rotationReference->Rotation());
    AudioS->PlayOneShot(placeSound);
  }
  if (input.WasPressed(InputKey::MouseRight)) ChangeBuildMaterial();
  if (input.WasPressed(KeySel->RotateKey)) RotateStructure90();
}

void StructurePlacer::GatherPreviews() {
  const Vec3 place = Preview().Position();
  for (const Piece& piece : pieces) piece.preview->SetActive(false).SetPosition(place);
}

void StructurePlacer::ChangeBuildPrefab(Kind kind) {
  // Must come before IntBuild changes: it reads the old preview's position, so that the new one
  // starts from there.
  GatherPreviews();
  BuildTool = true;
  IntBuild = kind;
  Preview().SetActive(true);
}

void StructurePlacer::ChangeBuildMaterial() {
  IntBuildMaterial = IntBuildMaterial == kWood ? kBrick : kWood;
  // Every kind gets the new mesh, so a later change of piece keeps the material.
  for (const Piece& piece : pieces)
    piece.preview->FindInChildren<MeshRenderer>()->mesh = piece.previewMeshes[IntBuildMaterial];
}

void StructurePlacer::RotateStructure90() {
  // A wall makes a half turn, the other kinds a quarter.
  pieces[IntBuild].rotationReference->Rotate({0, IntBuild == kWall ? 180 : 90, 0});
}

}  // namespace zd
