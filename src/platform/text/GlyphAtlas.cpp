/*
 * Caches rendered glyphs in one square texture, packed left to right on shelves. Get renders a
 * glyph on its first request, and Insert copies the coverage into the alpha channel. Restart drops
 * the entries, whose uv depend on the old side, so callers must fetch them again.
 */
#include "platform/text/GlyphAtlas.h"

#include <utility>

namespace zd {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr int kGap = 2;
constexpr float kGrowStepsPerPixel = 4;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Get(Font& font, char32_t code, int pixelSize, float grow) {
  const auto steps = static_cast<std::uint64_t>(grow * kGrowStepsPerPixel);
  // The key packs grow steps, pixel size and code point into 64 bits, so the size must fit in 16.
  // A grow of 1.6 makes 6 steps and is drawn at 1.5.
  const auto [found, isNew] = entries_.try_emplace(steps << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | code);
  if (isNew) found->second = Insert(font.Render(code, pixelSize, steps / kGrowStepsPerPixel));
  return found->second;
}

void GlyphAtlas::Restart() {
  const int side = picture_ ? std::min(picture_->width * 2, kLargestSide) : kFirstSide;
  picture_ = std::make_shared<Texture>(Texture{side, side, std::vector(side * side, Pack(kWhite.WithAlpha(0)))});
  entries_.clear();
  cursor_ = glm::ivec2(kGap);
  shelfHeight_ = 0;
  overflowed_ = false;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
  const int side = picture_->width;
  // With side 512, an x of 500 and a width of 20 open a new shelf, 2 pixels below the tallest
  // glyph of the last.
  if (cursor_.x + bitmap.size.x >= side) cursor_ = {kGap, cursor_.y + std::exchange(shelfHeight_, 0) + kGap};
  const glm::ivec2 corner = cursor_, end = cursor_ + bitmap.size;
  if (end.x >= side || end.y >= side) {
    // Get caches the blank entry too, so the glyph stays blank until Restart.
    overflowed_ = true;
    return {};
  }
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      picture_->At(corner.x + x, corner.y + y).a = bitmap.coverage[y * bitmap.size.x + x];
    }
  }
  ++picture_->revision;
  cursor_.x = end.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
  return {{bitmap.offset, bitmap.offset + bitmap.size}, {Vec2(corner) / Vec2(side), Vec2(end) / Vec2(side)}};
}

}  // namespace zd
