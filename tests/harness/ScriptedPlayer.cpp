/*
 * Turns wishes such as walking to a point or pressing a control into touches on the client's
 * input. Taps and holds go out at once, while walking, aiming, swiping and the stick are only
 * noted and carried out by Run in the Send phase. There a goal goes before an aim, and an aim
 * before a swipe, as all three share the look finger. A control can be pressed only where the UI
 * finds it under the finger, so a covered button fails as it would for a person.
 */
#include "harness/ScriptedPlayer.h"

#include "harness/Rig.h"
#include "platform/input/Input.h"
#include "platform/text/Markup.h"
#include "platform/ui/DragField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Ui.h"
#include "player/AnPlayer.h"
#include "player/LocalPlayer.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {
namespace {

// The stick and the look finger keep their numbers. Each tap or hold takes a new one from 2 up, so
// touches in the same frame are never mixed up.
constexpr int kStickFinger = 0, kLookFinger = 1, kFirstFreeFinger = 2;
constexpr float kOnTargetDegrees = 0.6f;

float YawOf(Vec3 direction) { return ToEuler(LookRotation(Flat(direction))).y; }

}  // namespace

ScriptedPlayer::ScriptedPlayer(Client& played)
    : client(played), input_(played.Get<Input>()), nextFinger_(kFirstFreeFinger) {}

bool ScriptedPlayer::Sees(std::string_view text) const {
  return std::ranges::any_of(client.Get<Ui>().VisibleTexts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::optional<Vec2> ScriptedPlayer::PointOn(std::string_view control) const {
  // Several objects may share a name; the first that is active and uncovered at its middle is
  // taken. The control hit may also be a part inside the named one.
  for (const Object* object : client.scene.Named(control)) {
    if (!object->IsActive()) continue;
    const Vec2 point = ScreenRect(*object).Center();
    const Control* hit = client.Get<Ui>().ControlAt(point);
    if (hit && hit->Self().IsWithin(*object)) return point;
  }
  return std::nullopt;
}

Vec2 ScriptedPlayer::RequirePointOn(std::string_view control) const {
  if (const auto point = PointOn(control)) return *point;
  throw RunFailure(fmt::format("\"{}\" cannot be pressed. The screen reads: {}", control,
                               fmt::join(client.Get<Ui>().VisibleTexts(), " | ")));
}

void ScriptedPlayer::TapAt(Vec2 point) {
  input_.TouchDown(nextFinger_, point);
  input_.TouchUp(nextFinger_++, point);
}

void ScriptedPlayer::Tap(std::string_view control) { TapAt(RequirePointOn(control)); }

void ScriptedPlayer::TapText(std::string_view text) {
  std::optional<Vec2> found;
  client.scene.ForEach<Label>([&](const Label& label) {
    // PlainText drops the markup, so a text is found even where tags divide it. The first label
    // that can be pressed wins.
    if (found || !label.IsRunning() || PlainText(label.text).find(text) == std::string::npos) return;
    const Vec2 point = ScreenRect(label.Self()).Center();
    const Control* hit = client.Get<Ui>().ControlAt(point);
    // The other way round from PointOn: here the label lies inside the control, as a caption does
    // in its button.
    if (hit && label.Self().IsWithin(hit->Self())) found = point;
  });
  // With no such label, the text is tried as the name of a control, and the run fails if that
  // cannot be pressed either.
  TapAt(found ? *found : RequirePointOn(text));
}

void ScriptedPlayer::Hold(std::string_view control) {
  // One finger per control; a second Hold changes nothing until LetGo.
  if (fingerOn_.contains(control)) return;
  input_.TouchDown(nextFinger_, RequirePointOn(control));
  fingerOn_.emplace(control, nextFinger_++);
}

void ScriptedPlayer::LetGo(std::string_view control) {
  const auto held = fingerOn_.find(control);
  if (held == fingerOn_.end()) return;
  // The control may be gone or covered by now. The finger then lifts off the screen's edge, so
  // that it does not stay down for good.
  input_.TouchUp(held->second, PointOn(control).value_or(Vec2(-1)));
  fingerOn_.erase(held);
}

void ScriptedPlayer::Type(std::string text) { input_.Type(std::move(text)); }

bool ScriptedPlayer::HasAvatar() const {
  const auto& avatar = client.Get<LocalPlayer>().LocalPlayerInstance;
  // The avatar counts from when it has its camera, which AimError needs.
  return avatar && avatar->CameraOregnal;
}

PlayerSettingScriptNow& ScriptedPlayer::Avatar() const {
  if (!HasAvatar()) throw RunFailure("The player has no avatar");
  return *client.Get<LocalPlayer>().LocalPlayerInstance;
}

Vec3 ScriptedPlayer::Position() const { return Avatar().Self().Position(); }

PlayerSettingScriptNow* ScriptedPlayer::CopyOf(const ScriptedPlayer& other) const {
  // A view has the same id on all clients of a room, so the other's own id finds his copy here.
  const NetworkView* view = client.Get<Network>().FindView(other.Avatar().View().Id());
  return view ? view->Self().Find<PlayerSettingScriptNow>() : nullptr;
}

void ScriptedPlayer::PushStick(Vec2 direction) {
  // A goal would overwrite the stick at the next Send. An aim is kept, so he can walk by stick and
  // aim at once.
  goal_.reset();
  stick_ = direction;
}

bool ScriptedPlayer::IsOnTarget() const { return aim_ && glm::length(AimError(*aim_)) < kOnTargetDegrees; }

void ScriptedPlayer::WalkTo(Vec3 point, float reach) {
  // Walk turns the body with the look finger itself, so an aim or a swipe must not linger and take
  // over on arrival.
  aim_.reset();
  swipe_ = Vec2(0);
  goal_ = point;
  reach_ = reach;
}

void ScriptedPlayer::Swipe(Vec2 pixelsPerFrame) {
  aim_.reset();
  goal_.reset();
  swipe_ = pixelsPerFrame;
}

// The fingers lift at the next Send, when Run finds nothing left to do.
void ScriptedPlayer::Rest() {
  aim_.reset();
  swipe_ = Vec2(0);
  PushStick(Vec2(0));
}

void ScriptedPlayer::Place(Vec3 position, std::optional<Vec3> facing) {
  Object& body = Avatar().Self();
  body.SetPosition(position);
  if (facing) body.SetRotation(Euler(0, YawOf(*facing - position), 0));
}

void ScriptedPlayer::Run(Phase phase) {
  if (phase != Phase::Send) return;
  // Without an avatar Walk and AimError would throw, for instance when it vanishes on the way.
  if (!HasAvatar()) Rest();
  if (goal_) {
    Walk();
  } else if (aim_) {
    const Vec2 error = AimError(*aim_);
    // Part of the error is made good per frame: 10 degrees to the side drag by 5 pixels, and the
    // steps shrink as the aim closes in.
    Drag({error.x * 0.5f, error.y * -3});
  } else if (swipe_ != Vec2(0)) {
    Drag(swipe_);
  } else if (lookFinger_) {
    input_.TouchUp(kLookFinger, *std::exchange(lookFinger_, std::nullopt));
  }
  WorkStick();
}

Vec2 ScriptedPlayer::AimError(Vec3 point) const {
  // The camera looks through its anchor, from a height that follows the pitch.
  const PlayerSettingScriptNow& avatar = Avatar();
  const Vec3 line = point - avatar.camerawork->Self().Position();
  // By similar triangles: a point 10 below the anchor and 50 away, with the camera 5 behind, needs
  // the camera 1 above the anchor. That is a pitch of 10, or 20 when prone, held between -22 and
  // 40. The point must not lie straight above or below the anchor, as the division would be by
  // zero.
  const float height = avatar.CameraOregnal->Get<CameraFollow>().distance * -line.y / glm::length(Flat(line));
  const float pitch = std::clamp(height * (avatar.stance.IsProno() ? 20 : 10), -22.0f, 40.0f);
  return {DeltaAngle(YawOf(avatar.Self().Forward()), YawOf(line)), pitch - avatar.AnimPlayer->rotX};
}

void ScriptedPlayer::Drag(Vec2 pixels) {
  const auto* field = client.scene.FindFirst<DragField>();
  if (!field) return;
  // The field can lose the finger while this still has it down. The old touch is then ended before
  // a new one begins.
  if (!lookFinger_ || !field->IsHeld()) {
    if (lookFinger_) input_.TouchUp(kLookFinger, *lookFinger_);
    // A little above the middle, where no prompt or button lies.
    const Rect area = ScreenRect(field->Self());
    lookFinger_ = area.min + area.Size() * Vec2(0.5f, 0.4f);
    // Something covers the field, so no touch begins, and the next Send tries again.
    if (client.Get<Ui>().ControlAt(*lookFinger_) != field) return lookFinger_.reset();
    input_.TouchDown(kLookFinger, *lookFinger_);
  }
  *lookFinger_ += glm::clamp(pixels, Vec2(-18, -60), Vec2(18, 60)) * Vec2(1, -1);
  // A frame moves the finger by at most 18 pixels sideways and 60 up or down. Screen y runs
  // downwards, so the sign of y is turned.
  input_.TouchMove(kLookFinger, *lookFinger_);
}

void ScriptedPlayer::Walk() {
  const Object& body = Avatar().Self();
  const Vec3 way = Flat(*goal_ - body.Position());
  if (glm::length(way) <= reach_) return Rest();
  const float turn = DeltaAngle(YawOf(body.Forward()), YawOf(way));
  Drag({turn * 0.5f, 0});
  // The stick is relative to the body, so he heads for the goal while still turning: a turn of 90
  // degrees gives (1, 0), and none gives (0, 1), straight ahead.
  stick_ = {std::sin(glm::radians(turn)), std::cos(glm::radians(turn))};
}

void ScriptedPlayer::WorkStick() {
  if (stick_ == Vec2(0) && !thumbOnStick_) return;
  const auto* stick = client.scene.FindFirst<Joystick>();
  // Lifts when the stick is gone, has lost the thumb or is to rest. If a push is still wanted, the
  // thumb goes down again below in the same call.
  if (thumbOnStick_ && (!stick || !stick->IsHeld() || stick_ == Vec2(0))) {
    input_.TouchUp(kStickFinger, Vec2(-1));
    thumbOnStick_ = false;
  }
  if (!stick || stick_ == Vec2(0)) return;
  const Area area = AreaOf(stick->Self());
  const Vec2 point = area.ToScreen(area.size / 2.0f + stick_ * Vec2(1, -1) * Joystick::Reach(area));
  // The first touch goes down and later ones move it.
  std::exchange(thumbOnStick_, true) ? input_.TouchMove(kStickFinger, point) : input_.TouchDown(kStickFinger, point);
}

}  // namespace zd
