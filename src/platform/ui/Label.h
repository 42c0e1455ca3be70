#pragma once

#include <string>

#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Widget.h"

namespace zd {

/// The look of a text.
struct TextStyle {
  float fontSize = 24;
  Color color;
  Vec2 align = anchor::kCenter;
  TextEdge edge = TextEdge::Shadow;
  bool wrap = false;
  bool shrinkToFit = true;
  float smallestSize = 0;  ///< Above 0, a line that is still too wide at this size ends in "…".
};

/// Shows a text with colour tags and line breaks. Pass what a player wrote through `DisplayText` first.
class Label final : public Widget, public TextStyle {
 public:
  explicit Label(std::string markup = {}, const TextStyle& style = {}) : TextStyle(style), text(std::move(markup)) {}

  void Draw(Painter& painter, const Area& area) const override;

  std::string text;

 private:
  // The last layout, and what it was made from.
  mutable TextLayout layout_;
  mutable std::string laidOut_;
  mutable TextFormat format_;
};

}  // namespace zd
