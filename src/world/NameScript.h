#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The pool of names that bots and simulated players go by. Start-up fills it once for the whole run; its object is
/// tagged "NamePlayers".
class NameScript final : public Component {
 public:
  static constexpr std::size_t kSlots = 800;

  void DontDes() { Self().KeepAcrossLoads(); }

  std::vector<std::string> FetchNames;  ///< None is empty, and each can travel.
};

}  // namespace zd
