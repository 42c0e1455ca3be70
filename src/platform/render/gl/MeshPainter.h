#pragma once

#include <map>

#include "platform/render/gl/DrawQueue.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/RecentCache.h"

namespace zd {

/// Turns the lists of a `DrawQueue` into instanced draw calls.
class MeshPainter {
 public:
  MeshPainter();

  void PaintCasters(const DrawQueue& queue, std::span<const DrawQueue::Item> casters);
  void Paint(const View& view, const DrawQueue& queue, std::span<const DrawQueue::Item> items);
  void EndFrame() { meshes_.EndFrame(); }
  /// Hands what has been issued to the driver's drawing threads.
  void Flush();

 private:
  struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices, indices;
  };

  template <class ApplyStyle>
  void PaintRuns(const DrawQueue& queue, std::span<const DrawQueue::Item> items, ApplyStyle applyStyle);
  void Draw(const DrawQueue::Item& item, std::size_t firstInstance, int count);
  /// Returns the number of lamps that the program must have room for.
  int UploadLamps(const View& view, unsigned bits);
  const Program& SurfaceProgram(const DrawQueue::Style& style, int lampRoom);

  Program casterProgram_;
  std::map<std::array<int, 4>, Program> surfacePrograms_;
  RecentCache<MeshRef, GpuMesh> meshes_;
  std::vector<DrawQueue::Instance> instances_;
  GlBuffer instanceBuffer_, lampBuffer_;
  std::size_t issuedSinceFlush_ = 0;  ///< Vertices.
};

}  // namespace zd
