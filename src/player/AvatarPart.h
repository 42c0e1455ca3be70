#pragma once

namespace zd {

class PlayerSettingScriptNow;

/// The base of the avatar's members. Each owns one concern with its fields, timers and network calls.
class AvatarPart {
 public:
  explicit AvatarPart(PlayerSettingScriptNow& whole) : avatar(whole) {}
  AvatarPart(const AvatarPart&) = delete;

 protected:
  PlayerSettingScriptNow& avatar;
};

}  // namespace zd
