#include "player/camera/TakeCamera.h"

#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"
#include "player/camera/CubeForCamera.h"

namespace zd {

void TakeCamera::TakeCameraaa(Next next) {
  Self().Get<PlayerSettingScriptNow>().camerawork->TakeCamera();
  timers.Every(2, next == Next::TeamMate ? 1 : 2, "SeeIfIAmDead", [this, next] { SeeIfIAmDead(next); });
}

void TakeCamera::SeeIfIAmDead(Next next) {
  const auto& avatar = Self().Get<PlayerSettingScriptNow>();
  if (avatar.Health > 0) return;
  timers.Cancel("SeeIfIAmDead");
  if (!avatar.CenterAllPlayer) return;
  if (next == Next::TeamMate) {
    avatar.CenterAllPlayer->ShowAnyFriend(Self().Tag(), avatar.View().Id(), 0);
  } else {
    avatar.CenterAllPlayer->ShowAnyPlayer();
  }
}

}  // namespace zd
