#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Catalog.h"
#include "prototypes/KeyBindings.h"

/// A desktop building tool: a preview glides to the nearest grid point, and is copied there if something holds it.
namespace zd {

/// Snaps points to cells counted from its object.
class Grid final : public Component {
 public:
  Vec3 GetNearestPointOnGrid(Vec3 position) const;
  void Awake() override { size *= ScaleFactor; }

  Vec3 size{1};
  float ScaleFactor = 1;
};

/// Feels whether one edge of a piece touches the ground or another piece.
class PointdetectiononEdge final : public Component {
 public:
  void CheckOverlap();
  void OnDisable() override { conected = false; }

  bool conected = false;
  float radius = 0.6f;
};

/// Decides whether a preview may be built where it stands.
class CollisionDetectionEdge final : public Component {
 public:
  bool SumDetect();
  void OnDisable() override { SamePiecebool = false; }

  bool SamePiecebool = false;  ///< A piece of its kind stands there already.
  float radius = 0.1f;
  Handle<MeshRenderer> MeshR;
  std::array<Handle<PointdetectiononEdge>, 4> Pdetect;
  Handle<Object> CennterPiece;

 private:
  void CheckConnection();

  bool Terrainbool = false;
};

/// The tool itself.
class StructurePlacer final : public Component {
 public:
  enum Kind { kStairs, kWall, kFloor, kKindCount };
  enum Stuff { kWood, kBrick, kStuffCount };
  enum Tint { kBuildable, kNotBuildable, kOccupied, kTintCount };

  struct Piece {
    Handle<Object> preview;
    Handle<Object> rotationReference;
    std::array<MeshRef, kStuffCount> previewMeshes;
    std::array<Template, kStuffCount> toPlace;
  };

  /// The quarter turn for a yaw; above 315 degrees the previous one stays.
  static int QuarterTurn(float yaw, int previous);
  Vec3 GetNearestPoint(Vec3 point) const { return grid->GetNearestPointOnGrid(point); }

  void ChangeBuildPrefab(Kind kind);
  void ChangeBuildMaterial();
  void RotateStructure90();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  std::array<Piece, kKindCount> pieces;
  std::array<MaterialRef, kTintCount> Matbuild;
  Handle<Object> BuildPointRef, RotRef;
  Handle<AudioSource> AudioS;
  SoundRef placeSound, stepSound;
  Handle<KeySelector> KeySel;
  float m_smoothDamp = 0.01f;
  float lerptime = 15000;  ///< The preview's top speed.

  bool InPlace = false;  ///< The preview stands on the snapped point.
  bool SumD = false;     ///< Something holds it there.

 private:
  Object& Preview() const { return *pieces[IntBuild].preview; }
  CollisionDetectionEdge& Support() const { return *Preview().FindInChildren<CollisionDetectionEdge>(); }
  void m_Checkposition(Vec3 point);
  void SetPosition(Vec3 target);
  void RotatePrebaf();
  void ViabilityMaterial();
  void GatherPreviews();

  Handle<Grid> grid;
  bool BuildTool = true;
  bool Move = false;
  Kind IntBuild = kStairs;
  Stuff IntBuildMaterial = kWood;
  Vec3 PreviousPoint{0};
  int Rotation = 0;
};

}  // namespace zd
