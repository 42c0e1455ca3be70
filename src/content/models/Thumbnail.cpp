/*
 * Draws a mesh into a small picture on the processor. Thumbnail turns and scales the triangles
 * into a grid of samples, the grid keeps the nearest colour at each sample, and blocks of samples
 * are averaged into pixels. The rim is worked out while reading, so all triangles must be filled
 * in first.
 */
#include "content/models/Thumbnail.h"

#include <algorithm>

namespace zd {
namespace {

constexpr int kSamples = 2;  // To a pixel, each way.
constexpr int kRim = 3;      // In samples. It keeps a dark gun visible on a dark panel.
// Farther than any real depth, so it marks an empty sample and also loses to the first triangle.
constexpr float kEmpty = 1e9f;
constexpr Color kRimColor = Rgb(0xf4f6fa);

/// Colours and depths, top row first.
class SampleGrid {
 public:
  SampleGrid(int width, int height) : width_(width), height_(height), samples_(width * height) {}

  void Fill(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const auto cross = [](Vec3 from, Vec3 to, Vec2 at) {
      return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    const float area = cross(a, b, c);
    // A triangle seen edge on covers nothing, and its area is the divisor below.
    if (std::abs(area) < 1e-4f) return;
    const glm::ivec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = std::max(low.y, 0); y <= std::min(high.y, height_ - 1); ++y) {
      for (int x = std::max(low.x, 0); x <= std::min(high.x, width_ - 1); ++x) {
        const Vec2 at{x + 0.5f, y + 0.5f};
        // Weights of the three corners. Dividing by the signed area makes them positive inside for
        // either winding. For (0,0), (4,0), (0,4) the sample at (0.5,0.5) gets 0.75, 0.125, 0.125.
        const Vec3 share = Vec3(cross(b, c, at), cross(c, a, at), cross(a, b, at)) / area;
        const float depth = glm::dot(share, {a.z, b.z, c.z});
        Sample& sample = samples_[y * width_ + x];
        // The small tolerance keeps shared edges free of gaps.
        if (std::min({share.x, share.y, share.z}) >= -1e-4f && depth < sample.depth) sample = {color, depth};
      }
    }
  }

  Color At(int x, int y) const {
    if (IsCovered(x, y)) return samples_[y * width_ + x].color;
    constexpr int kSlant = kRim - 1;
    // Looks both ways along four lines, so eight points about kRim away are tested.
    for (const glm::ivec2 step : {glm::ivec2(kRim, 0), {0, kRim}, {kSlant, kSlant}, {kSlant, -kSlant}}) {
      if (IsCovered(x + step.x, y + step.y) || IsCovered(x - step.x, y - step.y)) return kRimColor;
    }
    // Keeps the rim's hue at zero alpha, so averaging does not darken the outer edge.
    return kRimColor.WithAlpha(0);
  }

 private:
  struct Sample {
    Color color;
    float depth = kEmpty;
  };

  bool IsCovered(int x, int y) const {
    // Points off the grid count as empty, which lets At probe past the border.
    return x >= 0 && y >= 0 && x < width_ && y < height_ && samples_[y * width_ + x].depth < kEmpty;
  }

  int width_, height_;
  std::vector<Sample> samples_;
};

}  // namespace

TextureRef Thumbnail(const Mesh& mesh, Quat turn, int width, int height) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Add(turn * vertex.position);
  const Vec2 size = Vec2(width, height) * float{kSamples};
  // Leaves 6 samples free on each side, twice the rim.
  const Vec2 fit = (size - 4.0f * kRim) / Vec2(bounds.Size());
  // Rows run downwards, so y is flipped.
  const Vec3 scale = Vec3(1, -1, 1) * std::min(fit.x, fit.y);
  const auto corner = [&](std::size_t i) {
    return (turn * mesh.vertices[mesh.indices[i]].position - bounds.Center()) * scale + Vec3(size / 2.0f, 0);
  };

  SampleGrid grid(size.x, size.y);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& first = mesh.vertices[mesh.indices[i]];
    // The first corner's normal lights the whole triangle, from 0.45 facing away to 1.25 facing
    // the light.
    const float light = 0.85f + 0.4f * glm::dot(turn * first.normal, Normalized({-0.3f, 0.8f, -0.5f}));
    grid.Fill(corner(i), corner(i + 1), corner(i + 2), first.color.Unpacked().Shaded(light));
  }

  Texture picture{width, height, std::vector<Rgba8>(width * height)};
  for (int i = 0; i < width * height; ++i) {
    Color sum = kClear;
    for (int s = 0; s < kSamples * kSamples; ++s) {
      sum = sum + grid.At(i % width * kSamples + s % kSamples, i / width * kSamples + s / kSamples);
    }
    picture.pixels[i] = Pack(sum * (1.0f / (kSamples * kSamples)));
  }
  return std::make_shared<const Texture>(std::move(picture));
}

}  // namespace zd
