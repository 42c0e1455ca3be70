#pragma once

#include <span>

#include "platform/geometry/Mesh.h"

/// What a figure wears and hangs from.
namespace zd {

/// By level. The origin is at the waist, and the bag is behind the chest.
std::span<const MeshRef> BagMeshes();
/// By level. The origin is at the neck.
std::span<const MeshRef> HelmetMeshes();
/// The origin is in the middle of the bar that the hands hold.
const MeshRef& GliderMesh();
/// The origin is in the hand; the wheel rides on a rope along z.
const MeshRef& ZipHookMesh();
/// Medicine, in the left fist, with its neck towards the mouth.
const MeshRef& BottleMesh();
/// A tongue of flame along +z.
const MeshRef& MuzzleFlashMesh();

}  // namespace zd
