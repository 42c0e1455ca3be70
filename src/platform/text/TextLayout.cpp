#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/Font.h"

namespace zd {
namespace {

constexpr float kSmallestSize = 6;
constexpr float kShrinkStep = 0.96f;

/// Letters `begin` to `end`, `width` ems wide.
struct Line {
  size_t begin, end;
  float width;
};

/// A text's letters, with the distance in ems of each from the start if all stood on one line.
class Run {
 public:
  Run(Font& font, std::vector<MarkedLetter> text) : letters(std::move(text)), starts(1, 0.0f) {
    for (size_t i = 0; i < letters.size(); ++i) {
      const float kerning = i + 1 < letters.size() ? font.Kerning(letters[i].code, letters[i + 1].code) : 0;
      starts.push_back(starts.back() + font.Advance(letters[i].code) + kerning);
    }
  }

  std::vector<Line> Break(float width) const {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t space = 0;
    const auto endLine = [&](size_t end, size_t next) {
      lines.push_back({begin, end, starts[end] - starts[begin]});
      begin = next;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
      if (letters[i].code == U'\n') {
        endLine(i, i + 1);
      } else if (letters[i].code == U' ') {
        space = i;
      } else if (i > begin && starts[i + 1] - starts[begin] > width) {
        space > begin ? endLine(space, space + 1) : endLine(i, i);
      }
    }
    endLine(letters.size(), 0);
    return lines;
  }

  /// The letters that fit in `width` ems with an ellipsis after them, which takes the colour of the last one.
  Run CutShort(Font& font, float width) const {
    constexpr char32_t kEllipsis = U'…';
    width -= font.Advance(kEllipsis);
    size_t end = 0;
    while (end < letters.size() && starts[end + 1] <= width) ++end;
    std::vector<MarkedLetter> kept(letters.begin(), letters.begin() + end);
    kept.push_back({kEllipsis, end > 0 ? kept.back().rgba : std::nullopt});
    return {font, std::move(kept)};
  }

  std::vector<MarkedLetter> letters;
  std::vector<float> starts;
};

/// Breaks the run at the largest size that the format allows, which is left in `layout` with the extent.
std::vector<Line> Fit(const Run& run, const TextFormat& format, TextLayout& layout) {
  for (layout.size = format.size;; layout.size *= kShrinkStep) {
    auto lines = run.Break(format.wrap ? format.box.x / layout.size : std::numeric_limits<float>::max());
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    layout.extent = layout.size * glm::vec2(widest, Font::kLineHeight * lines.size());
    // The gap under the last line may stick out.
    const float inkHeight = layout.extent.y - layout.size * (Font::kLineHeight - 1);
    const bool fits = layout.extent.x <= format.box.x && inkHeight <= format.box.y;
    if (fits || !format.shrink || layout.size <= std::max(kSmallestSize, format.smallest)) return lines;
  }
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view markup, const TextFormat& format) {
  Run run(font, ParseMarkup(markup));
  TextLayout layout;
  std::vector<Line> lines = Fit(run, format, layout);
  if (format.smallest > 0 && !format.wrap && layout.extent.x > format.box.x) {
    run = run.CutShort(font, format.box.x / layout.size);
    lines = Fit(run, format, layout);
  }
  float baseline = (format.box.y - layout.extent.y) * format.align.y + layout.size * Font::kBaseline;
  for (const Line& line : lines) {
    const float left = (format.box.x - line.width * layout.size) * format.align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (run.letters[i].code <= U' ') continue;
      const float x = left + (run.starts[i] - run.starts[line.begin]) * layout.size;
      layout.glyphs.push_back({run.letters[i], {x, baseline}});
    }
    baseline += layout.size * Font::kLineHeight;
  }
  return layout;
}

}  // namespace zd
