#include "player/camera/TakeCamera.h"

#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {

void TakeCamera::TakeCameraaa(Next next, std::string_view team) {
  next_ = next;
  team_ = team;
  Self().Get<PlayerSettingScriptNow>().camerawork->TakeCamera();
  timers.Every(2, next == Next::TeamMate ? 1 : 2, "SeeIfIAmDead", [this] { SeeIfIAmDead(); });
}

void TakeCamera::OnDestroy() {
  // Leaving the room ourselves takes everyone with us; there is no one to move on to.
  if (IsWatched() && Self().Get<PlayerSettingScriptNow>().Net().InRoom()) HandOn();
}

void TakeCamera::SeeIfIAmDead() {
  // The camera went back to its own player, or on to someone else: nobody is watching this one any more.
  if (!IsWatched()) return timers.Cancel("SeeIfIAmDead");
  if (Self().Get<PlayerSettingScriptNow>().Health > 0) return;
  timers.Cancel("SeeIfIAmDead");
  HandOn();
}

void TakeCamera::HandOn() const {
  const auto& avatar = Self().Get<PlayerSettingScriptNow>();
  if (!avatar.CenterAllPlayer) return;
  if (next_ == Next::TeamMate) {
    avatar.CenterAllPlayer->ShowAnyFriend(team_, avatar.View().Id(), 0);
  } else {
    avatar.CenterAllPlayer->ShowAnyPlayer();
  }
}

bool TakeCamera::IsWatched() const {
  const auto& avatar = Self().Get<PlayerSettingScriptNow>();
  return avatar.camerawork && avatar.camerawork->IsFollowed();
}

}  // namespace zd
