#pragma once

#include "platform/ui/Label.h"

namespace zd {

/// One row of the kill feed.
class KnockOrEliment final : public Component {
 public:
  void TextKnockOrElimen(std::string markup) { textt->text = std::move(markup); }

  Handle<Label> textt;
};

}  // namespace zd
