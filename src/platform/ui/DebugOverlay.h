#pragma once

#include <string>
#include <vector>

#include "platform/geometry/Texture.h"
#include "platform/math/Rect.h"

namespace zd {

/// Texts and pictures shown above every canvas for the frame in which they are given. Rectangles are in pixels from
/// the screen's top left corner.
struct DebugOverlay {
  struct Item {
    Rect where;
    std::string text;
    TextureRef picture;
  };

  void Text(const Rect& where, std::string text) { items.push_back({where, std::move(text)}); }
  void Picture(const Rect& where, TextureRef picture) { items.push_back({where, {}, std::move(picture)}); }

  std::vector<Item> items;
};

}  // namespace zd
