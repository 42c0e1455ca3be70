/*
 * Gathers lines and particles into one list of triangles around the eye and draws them in a single
 * call. Their order in the list is the order of blending: lines first, then particle systems from
 * far to near. Blending and depth state are left to the caller, which has to set them for
 * premultiplied colours.
 */
#include "platform/render/gl/SpritePainter.h"

#include "platform/render/gl/Shaders.h"
#include "platform/scene/Scene.h"

namespace zd {
namespace {

constexpr float kPuffHardness = 2.6f;
constexpr Vec3 kSolidShape{0, 0, 1};
/// A line is at least this wide for each unit of distance, so that a far one does not break into dots.
constexpr float kLeastLineWidth = 0.0012f;

// Half-opaque red becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) if additive, so that nothing behind
// it is dimmed.
Vec4 Premultiplied(Color color, bool additive) { return Vec4(color.r, color.g, color.b, additive ? 0 : 1) * color.a; }

}  // namespace

SpritePainter::SpritePainter() : program_(shaders::kView, shaders::kSprite) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // These locations and sizes must match the inputs of kSprite.
  SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, offset));
  SetAttribute(1, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
  SetAttribute(2, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
}

void SpritePainter::Paint(const View& view) {
  corners_.clear();
  view.scene.ForEach<LineRenderer>([&](const LineRenderer& line) {
    if (line.IsRunning() && view.camera.layerMask >> line.Self().Layer() & 1) AddLine(view, line);
  });

  std::vector<const ParticleSystem*> systems;
  view.scene.ForEach<ParticleSystem>([&](const ParticleSystem& system) {
    if (!system.IsRunning()) return;
    const Vec3 centre = system.Self().Position();
    const float reach = system.Reach();
    if (view.Sees(centre, reach) && view.Admits(system.Self().Layer(), centre, reach)) systems.push_back(&system);
  });
  // Whole systems are sorted by their centres; the particles of one keep the order they were
  // collected in. Systems equally far away keep the scene's order.
  std::ranges::stable_sort(systems, std::greater(), [&](const ParticleSystem* system) {
    return glm::distance(system->Self().Position(), view.eye);
  });
  for (const ParticleSystem* system : systems) AddParticles(view, *system);

  if (corners_.empty()) return;
  program_.Use();
  glBindVertexArray(layout_);
  Upload(GL_ARRAY_BUFFER, buffer_, corners_);
  glDrawArrays(GL_TRIANGLES, 0, corners_.size());
}

void SpritePainter::AddLine(const View& view, const LineRenderer& line) {
  const Vec4 color = Premultiplied(line.color, line.additive);
  const auto offsetOf = [&](Vec3 point) {
    return (line.useWorldSpace ? point : line.Self().TransformPoint(point)) - view.eye;
  };
  // A line with fewer than two positions draws nothing.
  for (std::size_t i = 1; i < line.positions.size(); ++i) {
    const Vec3 from = offsetOf(line.positions[i - 1]), to = offsetOf(line.positions[i]);
    // The side is at right angles to both the segment and the line of sight, which turns the flat
    // strip to the viewer. `from` is relative to the eye and so is itself that line; an
    // orthographic camera has the same one everywhere.
    const Vec3 side = Normalized(glm::cross(to - from, view.camera.orthographic ? view.camera.Self().Forward() : from));
    const auto halfWidth = [&](Vec3 at) {
      return side * std::max(line.width, glm::length(at) * kLeastLineWidth) / 2.0f;
    };
    AddQuad({{{from - halfWidth(from), color, kSolidShape},
              {from + halfWidth(from), color, kSolidShape},
              {to + halfWidth(to), color, kSolidShape},
              {to - halfWidth(to), color, kSolidShape}}});
  }
}

void SpritePainter::AddParticles(const View& view, const ParticleSystem& system) {
  using Shape = ParticleEffect::Shape;
  const Shape shape = system.effect.shape;
  const Quat facing = view.camera.Self().Rotation();
  particles_.clear();
  system.CollectParticles(particles_);
  for (const ParticleSystem::Particle& particle : particles_) {
    // Only chips are turned by their spin; the other shapes are round, so it would not show.
    const Quat turned = shape == Shape::Chip ? facing * glm::angleAxis(particle.spin, kForward) : facing;
    const auto corner = [&](float x, float y) {
      return Corner{particle.position - view.eye + turned * Vec3(x, y, 0) * (particle.size / 2),
                    Premultiplied(particle.color, shape == Shape::Glow),
                    shape == Shape::Chip ? kSolidShape : Vec3(x, y, shape == Shape::Puff ? kPuffHardness : 1)};
    };
    AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
  }
}

void SpritePainter::AddQuad(const std::array<Corner, 4>& corners) {
  // The two triangles share the diagonal from 0 to 2, so the corners must be given in order around
  // the edge.
  for (int i : {0, 1, 2, 0, 2, 3}) corners_.push_back(corners[i]);
}

}  // namespace zd
