#pragma once

#include "platform/scene/Component.h"

/// Components that put their own object into the smallest of the six squads.
namespace zd {

/// Chooses again if its squad turns out overfull, and names the object after the squad that it ends in.
class TeamNow final : public Component {
 public:
  void Start() override;
};

/// Chooses once.
class ChooseteamTest final : public Component {
 public:
  void Start() override;
};

}  // namespace zd
