#pragma once

#include <glm/glm.hpp>

#include <array>

namespace zd {

/// The part of space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& toClip) {
    const glm::mat4 rows = glm::transpose(toClip);
    for (int i = 0; i < kSides; ++i) {
      const glm::vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
      planes_[i] = plane / glm::length(glm::vec3(plane));
    }
  }

  /// May say yes for a sphere just outside a corner.
  bool Touches(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
  }

 private:
  static constexpr int kSides = 6;
  std::array<glm::vec4, kSides> planes_;
};

}  // namespace zd
