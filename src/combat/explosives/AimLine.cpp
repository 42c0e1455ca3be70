/*
 * Computes the path of a throw as points in a vertical plane and shows it as a line or a strip.
 * The drawing components build their shape once, in Start, from the throw's settings at that
 * moment. Another component places the line for the thrower's posture and turns it with the camera
 * each frame.
 */
#include "combat/explosives/AimLine.h"

#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace zd {
namespace {

struct LinePose {
  Vec3 position;
  float leftRight, upDown;
};
// By posture.
constexpr LinePose kPoses[] = {
    {{0.2f, 2.54f, 0.88f}, -5.68f, -28.63f},
    {{0.2f, 1.56f, 0.88f}, -6.2f, -30.5f},
    {{0.2f, 0.24f, 0.88f}, 7.62f, -29.17f},
};

}  // namespace

std::vector<Vec3> ThrowArc::CalculateArcArray() const {
  // This also keeps the division by `resolution` below from meeting zero.
  if (resolution <= 0) return {};
  const float g = -Physics::kGravity.y, radians = glm::radians(angle);
  const float range = velocity * velocity * std::sin(2 * radians) / g, levelSpeed = velocity * std::cos(radians);
  std::vector<Vec3> points;
  for (int i = 0; i <= resolution; ++i) {
    const float along = range * i / resolution;
    // Height over level distance, with time eliminated. At speed 30 and 45 degrees the range is
    // 900 / g, and the middle point, 450 / g along, is 225 / g high.
    points.emplace_back(0, along * std::tan(radians) - g * along * along / (2 * levelSpeed * levelSpeed), along);
  }
  return points;
}

void Linegrandletarget::WhereLine(Stance::Posture posture) {
  // The posture is the index, so the rows must keep the order of the enum.
  const LinePose& pose = kPoses[static_cast<int>(posture)];
  Self().SetLocalPosition(pose.position);
  setleftright = pose.leftRight;
  setupdown = pose.upDown;
}

void Linegrandletarget::Update() {
  const Vec3 view = ToEuler(Camera::Main(GetScene())->Self().Rotation());
  Self().SetRotation(Euler(view.x - setupdown, view.y - setleftright, 0));
}

void ScriptLineGrendl::Start() {
  auto& line = Self().Get<LineRenderer>();
  line.useWorldSpace = false;
  line.positions = CalculateArcArray();
}

void LineMesh::Start() {
  const std::vector<Vec3> arc = CalculateArcArray();
  const Vec3 side = kRight * meshWidth / 2.0f;
  MeshBuilder strip;
  for (std::size_t i = 1; i < arc.size(); ++i) {
    strip.Quad(arc[i - 1] - side, arc[i] - side, arc[i] + side, arc[i - 1] + side);
    // The same quad wound the other way, so that the strip has a face on both sides.
    strip.Quad(arc[i - 1] + side, arc[i] + side, arc[i] - side, arc[i - 1] - side);
  }
  Self().Get<MeshRenderer>().mesh = strip.Build();
}

}  // namespace zd
