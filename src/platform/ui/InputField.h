#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace zd {

/// One line that the player types after tapping it. It draws its text literally, under the Arabic display rule.
class InputField final : public Control {
 public:
  void Insert(std::string_view typed);
  void EraseLast();
  void Draw(Painter& painter, const Area& area) const override;

  std::string text;
  std::string placeholder;
  size_t characterLimit = 200;
  float fontSize = 24;
  Color color;
  std::function<void()> onSubmit;  ///< The return key.
};

}  // namespace zd
