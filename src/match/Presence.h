#pragma once

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;

/// Tells the web server where the player is, so that his friends can see it, and shows his ping.
class Presence : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void SetUp();
  /// From now on friends can no longer follow the player into his room.
  void ReportPlaying();

  Handle<Label> Ping;  ///< In battle royale only.

 private:
  void SendRoom(std::string_view room);
};

}  // namespace zd
