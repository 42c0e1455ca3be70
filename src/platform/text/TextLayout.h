#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/text/Markup.h"

namespace zd {

class Font;

/// How a text is set in its box.
struct TextFormat {
  float size = 24;
  glm::vec2 box{};
  glm::vec2 align{};   ///< (0, 0) is top left, (1, 1) bottom right.
  bool wrap = false;   ///< Break lines at spaces, and inside a word that is wider than the box.
  bool shrink = true;  ///< Lower the size until the text fits the box.
  /// Above 0, the size that a shrinking line of text goes no lower than: what is still too wide then ends in "…".
  float smallest = 0;

  bool operator==(const TextFormat&) const = default;
};

/// Where each visible character of a text goes.
struct TextLayout {
  struct Glyph {
    MarkedLetter letter;
    glm::vec2 pen;  ///< On the baseline, from the box's top left corner, y down.
  };

  std::vector<Glyph> glyphs;
  float size = 0;  ///< After shrinking.
  glm::vec2 extent{};
};

TextLayout LayOutText(Font& font, std::string_view markup, const TextFormat& format);

}  // namespace zd
