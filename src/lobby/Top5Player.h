#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace zd {

class Label;

/// Fills the table of the five best players, once. If the server fails it, the table shows made-up rows.
class Top5Player final : public Component {
 public:
  static constexpr std::size_t kRows = 5;
  using Column = std::array<Handle<Label>, kRows>;

  void Start() override { StartRoutine(Fill()); }

  Column names, points;
  Handle<Object> Loading, AllText;

 private:
  Routine Fill();
};

}  // namespace zd
