#pragma once

#include <unordered_map>

#include "platform/geometry/Texture.h"
#include "platform/math/Rect.h"
#include "platform/text/Font.h"

namespace zd {

/// The characters drawn so far, each at the size it was asked for, packed into one white texture.
class GlyphAtlas {
 public:
  struct Entry {
    Rect quad;  ///< Pixels from the pen, y down.
    Rect uv;
  };

  GlyphAtlas() { Restart(); }

  /// Blank if there is no room left.
  Entry Get(Font& font, char32_t code, int pixelSize, float grow);
  TextureRef Picture() const { return picture_; }
  bool Overflowed() const { return overflowed_; }
  /// Forgets every character and takes a larger texture, up to a limit.
  void Restart();

 private:
  Entry Insert(const GlyphBitmap& bitmap);

  std::shared_ptr<Texture> picture_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  glm::ivec2 cursor_{};
  int shelfHeight_ = 0;
  bool overflowed_ = false;
};

}  // namespace zd
