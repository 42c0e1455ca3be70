#pragma once

#include "platform/net/NetworkComponent.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {

/// Lists the rooms that still take players on the label of its object.
class OpenRooms final : public NetworkComponent {
 public:
  void Update() override {
    const auto& rooms = Net().RoomList();
    std::string& text = Self().Get<Label>().text;
    text.clear();
    for (const RoomInfo& room : std::span(rooms).first(std::min(rooms.size(), kMostShown))) {
      text += fmt::format("{}/{}    {}\n", room.playerCount, room.options.maxPlayers, DisplayText(room.name));
    }
    whenEmpty->SetActive(rooms.empty());
  }

  Handle<Object> whenEmpty;

 private:
  static constexpr std::size_t kMostShown = 9;
};

}  // namespace zd
