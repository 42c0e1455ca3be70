#pragma once

#include "platform/scene/Object.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {

/// On the main camera: names the player who is being watched.
class SetNamePlayerISaw final : public Component {
 public:
  void ShowNameFriend(std::string_view name) {
    namePlayer->text = DisplayText(name);
    CanvasShowFriendName->SetActive(true);
  }

  Handle<Object> CanvasShowFriendName;
  Handle<Label> namePlayer;
};

}  // namespace zd
