/*
 * Draws read-outs over a running game and places its cameras. The read-outs refresh by timer or
 * every frame, while the camera rigs work out a position from a followed object and then a
 * rotation. CameraSpector does nothing until WhatplayerSpec() has found a player; its Update()
 * then places the camera twice, the second time with almost no height lag.
 */
#include "prototypes/Overlays.h"

#include "common/Tags.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/AnchoredRect.h"
#include "prototypes/NamedInput.h"

namespace zd {
namespace {

constexpr char kLogMark[] = "(hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh";

}  // namespace

void MoveMove::Start() {
  GetClient().Get<Device>().targetFrameRate = 60;
  // Update() measures every frame, but the text changes only twice a second, which keeps it
  // readable.
  timers.Every(1, 0.5f, "ShowFPS", [this] { Fps->text = fmt::format("{} fps", deltaTime.WholePerSecond()); });
}

void GetInfo::Start() {
  timers.Every(0, 5, "Getto", [this] { Getto(); });
  GetClient().log.Warning(kLogMark);
}

void GetInfo::Getto() {
  const PlayerCounts& counts = GetClient().Get<Network>().Counts();
  // The lobby figure is derived: 10 online with 6 in rooms leaves 4.
  GetClient().log.Warning("( Players Online: {} )    ///  {} In Room , /// {} In Looby", counts.online, counts.inRooms,
                          counts.online - counts.inRooms);
  GetClient().log.Warning(kLogMark);
}

void TextInworld_Test_Only::Update() {
  const Camera& camera = *Camera::Main(GetScene());
  const Vec2 screen = camera.PictureSize();
  Vec3 namePos = camera.WorldToScreen(Self().Position());
  if (namePos.y > screen.y) {
    // A label past an edge is put back inside it: on a picture 1080 high, y = 1200 becomes 1055
    // and y = -5 becomes 20.
    namePos.y = screen.y - 25;
  } else if (namePos.y < 0) {
    namePos.y = 20;
  } else if (namePos.x > screen.x) {
    namePos.x = screen.x - 25;
  }
  if (namePos.z < -22) namePos.y = screen.y - 25;
  Player1_yellow->SetActive(true).Get<AnchoredRect>().MoveToScreenPoint(Vec2(namePos));
}

// Looked up once, so a bot that appears later is not picked up.
void testonlypleaseDeleteMe::Start() { target = GetScene().FindWithTag(tags::kBot); }

void testonlypleaseDeleteMe::Update() {
  if (!target) return;
  const float angle = SignedAngle(target->Position() - Self().Position(), Self().Forward(), kUp);
  Rt->SetLocalRotation(Euler(0, 0, WrapAngle(angle)));
  // Five degrees either way count as straight ahead: -3 logs "forward", -20 "turn left".
  GetClient().log.Info("{}", angle < -5 ? "turn left" : angle > 5 ? "turn right" : "forward");
}

void CameraSpector::WhatplayerSpec(bool watch) {
  // An empty list must leave here, since std::clamp needs its upper bound, size - 1, not to be
  // below 0. With three names, a gowhere of 7 is corrected to 2.
  if (FriendList.empty()) return;
  gowhere = std::clamp<int>(gowhere, 0, FriendList.size() - 1);
  Object* found = GetScene().Find("name " + FriendList[gowhere]);
  if (!found) return;
  PlayerSpec = found;
  isStartSpec = watch;
}

void CameraSpector::Update() {
  if (!isStartSpec || !PlayerSpec) return;
  Apply();
  Cut();
}

void CameraSpector::Apply() {
  Object& camera = *CameraPlayerspec;
  const Vec3 center = PlayerSpec->Position() + centerOffset;
  // The heading is that of this component's own object, not of the watched player.
  Vec3 position = center - Euler(0, ToEuler(Self().Rotation()).y, 0) * kForward * distance;
  position.y = SmoothDamp(camera.Position().y, center.y + height, heightVelocity, heightSmoothLag, DeltaTime());
  camera.SetPosition(position);
  SetUpRotation(center);
}

void CameraSpector::SetUpRotation(Vec3 center) {
  Object& camera = *CameraPlayerspec;
  // Faces the player level first, then tilts down by the slope of height over distance: 2 over
  // 2.48 is about 39 degrees.
  camera.SetRotation(LookRotation(Flat(center - camera.Position())) * LookRotation({0, -height, distance}));
}

void CameraSpector::Cut() {
  constexpr float kCut = 0.001f;
  // The short lag is only borrowed: the configured value is put back after Apply().
  const float lag = std::exchange(heightSmoothLag, kCut);
  Apply();
  heightSmoothLag = lag;
}

void CameroColoo::LateUpdate() {
  const Vec3 followed = target->Position() + kUp * 2.0f;
  // Vec3(1) is about 1.73 long, so a DistanceAway of 1 puts the camera 1.73 from the target. The
  // default DistanceUp of -2 cancels the 2 in followed.
  Vec3 wanted = followed + kUp * DistanceUp - Euler(cameraHeight, rotateAround, cameraPan) * Vec3(1) * DistanceAway;
  if (const auto wall = GetClient().Get<Physics>().Linecast(followed, wanted, {.layers = CamOcclusion})) {
    // Stands half a unit off the wall along its normal, but keeps the wanted height.
    wanted = Flat(wall->point + wall->normal * 0.5f) + kUp * wanted.y;
  }
  Self().SetPosition(Lerp(Self().Position(), wanted, DeltaTime() * smooth)).LookAt(target->Position());
  rotateAround = rotateAround > 360 ? 0 : WrapAngle(rotateAround);
  rotateAround += named_input::Axis(GetClient(), "Horizontal") * camRotateSpeed * DeltaTime();
  DistanceAway = std::clamp(DistanceAway + named_input::Axis(GetClient(), "Vertical"), minDistance, maxDistance);
}

void CameraPlayerScript::LateUpdate() {
  // The offset follows the world's axes, so the camera does not swing round when the player turns.
  Self().SetPosition(Player->Position() + Vec3(0, 4, -4));
  Self().SetRotation(Euler(ToEuler(spine->Rotation()).x, ToEuler(Player->Rotation()).y, 0));
}

}  // namespace zd
