/*
 * Walks a sorted list of items, joins neighbours that are alike into runs, and issues one
 * instanced draw per run. Both public paint methods go through `PaintRuns`, which copies the
 * instances into item order and calls back when the style changes; `Paint` then picks a program by
 * style and number of lamps, while `PaintCasters` keeps one for all. Meshes are uploaded when
 * first drawn, and programs are built when first needed.
 */
#include "platform/render/gl/MeshPainter.h"

#include <fmt/format.h>

#include "platform/render/gl/Shaders.h"

namespace zd {
namespace {

using Instance = DrawQueue::Instance;

constexpr GLuint kFirstInstanceInput = 3;
constexpr GLuint kInstanceInputs = 6;
static_assert(sizeof(Instance) == (kInstanceInputs * 4 - 1) * sizeof(float),
              "five inputs of four floats, one of three");

/// A software driver works out every vertex on the thread that issues the draws, and only starts its other threads
/// on the pixels when the commands are flushed. Flushing this often keeps them busy while the next draws are issued.
constexpr std::size_t kVerticesBetweenFlushes = 6000;

/// Programs exist for these numbers of lamps only: each one costs a stall when it is first used.
constexpr int kLampRooms[] = {0, 2, 5, 8, View::kMostLamps};

void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

MeshPainter::GpuMesh::GpuMesh(const Mesh& mesh) {
  // The vertex array records the index buffer and the attributes, so it has to be bound before
  // they are set.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  for (GLuint i = 0; i < kInstanceInputs; ++i) glVertexAttribDivisor(kFirstInstanceInput + i, 1);
}

MeshPainter::MeshPainter() : casterProgram_(shaders::kView, shaders::kShadowCaster) {}

void MeshPainter::PaintCasters(const DrawQueue& queue, std::span<const DrawQueue::Item> casters) {
  casterProgram_.Use();
  PaintRuns(queue, casters, [](const DrawQueue::Style&) {});
}

void MeshPainter::Paint(const View& view, const DrawQueue& queue, std::span<const DrawQueue::Item> items) {
  PaintRuns(queue, items, [&](const DrawQueue::Style& style) {
    SetCapability(GL_DEPTH_TEST, !style.throughWalls);
    SurfaceProgram(style, UploadLamps(view, style.lamps)).Use();
  });
  // The last run may have been one that shows through walls, which turns the test off.
  glEnable(GL_DEPTH_TEST);
}

template <class ApplyStyle>
void MeshPainter::PaintRuns(const DrawQueue& queue, std::span<const DrawQueue::Item> items, ApplyStyle applyStyle) {
  if (items.empty()) return;
  instances_.clear();
  // Follows the order of the items, so that the instances of a run lie side by side in the buffer.
  for (const DrawQueue::Item& item : items) instances_.push_back(queue.instances[item.instance]);
  Upload(GL_ARRAY_BUFFER, instanceBuffer_, instances_);

  // For items A A A B, `end` moves to 3 and A is drawn with 3 copies; then `first` is 3, `end` is
  // 4, and B is drawn alone.
  for (std::size_t first = 0, end = 1; first < items.size(); first = end++) {
    const DrawQueue::Item& item = items[first];
    while (end < items.size() && items[end].JoinsWith(item)) ++end;
    if (first == 0 || item.style != items[first - 1].style) {
      SetCapability(GL_CULL_FACE, !item.style.twoSided);
      applyStyle(item.style);
    }
    Draw(item, first, static_cast<int>(end - first));
  }
  glDisable(GL_CULL_FACE);
}

void MeshPainter::Draw(const DrawQueue::Item& item, std::size_t firstInstance, int count) {
  glBindVertexArray(meshes_.Get(*item.mesh, [&] { return GpuMesh(**item.mesh); }).layout);
  // Building a mesh in the line above leaves its vertex buffer bound, and the attributes below
  // would then read from that.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint i = 0; i < kInstanceInputs; ++i) {
    // OpenGL ES 3.0 has no first-instance argument for draws, so the attributes are pointed at the
    // run instead. An instance is 92 bytes: input 1 of a run that starts at 3 begins at 3 * 92 +
    // 16 = 292.
    SetAttribute(kFirstInstanceInput + i, i + 1 < kInstanceInputs ? 4 : 3, GL_FLOAT, sizeof(Instance),
                 firstInstance * sizeof(Instance) + i * sizeof(Vec4));
  }
  DrawTriangles(item.range.firstIndex, item.range.indexCount, count);
  issuedSinceFlush_ += std::size_t{item.range.indexCount} * count;
  if (issuedSinceFlush_ >= kVerticesBetweenFlushes) Flush();
}

void MeshPainter::Flush() {
  glFlush();
  issuedSinceFlush_ = 0;
}

int MeshPainter::UploadLamps(const View& view, unsigned bits) {
  if (bits == 0) return 0;
  std::array<LampUniforms, View::kMostLamps> chosen;
  int count = 0;
  for (std::size_t i = 0; i < view.lamps.size(); ++i) {
    // Packs the chosen lamps to the front: bits 101 put lamps 0 and 2 in places 0 and 1.
    if (bits >> i & 1) chosen[count++] = view.lamps[i];
  }
  Upload(GL_UNIFORM_BUFFER, lampBuffer_, chosen);
  glBindBufferBase(GL_UNIFORM_BUFFER, kLightBlock, lampBuffer_);
  // Rounds up to the next room that exists, so 3 lamps use the program for 5.
  return *std::ranges::lower_bound(kLampRooms, count);
}

const Program& MeshPainter::SurfaceProgram(const DrawQueue::Style& style, int lampRoom) {
  // `twoSided` and `throughWalls` are left out, since they are set as OpenGL state and need no
  // program of their own.
  const std::array<int, 4> options{style.shadowed, style.water, style.blended, lampRoom};
  if (const auto found = surfacePrograms_.find(options); found != surfacePrograms_.end()) return found->second;
  const std::string prelude =
      fmt::format("#define SHADOW {}\n#define WATER {}\n#define BLENDED {}\n#define LIGHTS {}\n{}", options[0],
                  options[1], options[2], options[3], shaders::kView);
  return surfacePrograms_.try_emplace(options, prelude, shaders::kSurface).first->second;
}

}  // namespace zd
