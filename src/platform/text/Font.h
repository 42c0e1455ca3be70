#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zd {

/// The picture of one character.
struct GlyphBitmap {
  glm::ivec2 size{};
  glm::ivec2 offset{};            ///< From the pen on the baseline to the top left corner, y down.
  std::vector<uint8_t> coverage;  ///< Row by row from the top.
};

/// The game's one typeface, and the faces that draw what it lacks: the scripts of East Asia, and symbols and emoji
/// in one colour. Each character comes from the first face that has it, except that Korean comes from the Korean
/// face. Measures are in ems and unhinted, so a layout holds at any size.
class Font {
 public:
  static constexpr const char* kPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr std::array<const char*, 3> kFallbackPaths{
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
      "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
  /// The face among the fallbacks that draws Hangul: the first has only a handful of its syllables, and a name
  /// drawn from two faces would not match.
  static constexpr std::size_t kHangulFallback = 1;
  static constexpr float kLineHeight = 1.17f;
  /// From the top of a line; puts capitals in its middle.
  static constexpr float kBaseline = 0.945f;

  explicit Font(const std::string& path = kPath);
  ~Font();

  /// False if the file could not be read; every character is then blank.
  bool Loaded() const;
  /// The fallback faces that could not be read: what only they have then shows as the main face's box.
  const std::vector<std::string>& MissingFallbacks() const { return missingFallbacks_; }
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  /// `grow` thickens the shape by that many pixels all round, for an outline.
  GlyphBitmap Render(char32_t code, int pixelSize, float grow);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::vector<std::string> missingFallbacks_;
};

}  // namespace zd
