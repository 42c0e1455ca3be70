/*
 * Finds, measures and draws characters with FreeType from a main face and its fallbacks. Advance,
 * Kerning and Render ask Find for the face and glyph index, so measures and picture come from the
 * same face. Measures are read in font units and divided into ems, while Render sets a pixel size
 * on the shared face. If the main face fails to open, no fallback is tried, and the three return
 * zero or an empty bitmap.
 */
#include "platform/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace zd {
namespace {

constexpr float kSubpixels = 64;
/// The fallback faces are regular; thickening them by this much of an em sets them beside the bold main face.
constexpr float kFallbackBoldEms = 0.04f;

/// Jamo, compatibility jamo, their extensions and the syllables.
bool IsHangul(char32_t code) {
  return (code >= 0x1100 && code <= 0x11ff) || (code >= 0x3130 && code <= 0x318f) ||
         (code >= 0xa960 && code <= 0xa97f) || (code >= 0xac00 && code <= 0xd7ff);
}

// The bitmap's rows may be padded, so each is found by pitch and cut to the width. FreeType counts
// `top` upwards from the baseline: 20 becomes an offset of -20.
GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  GlyphBitmap result{.size = glm::ivec2(glyph.bitmap.width, glyph.bitmap.rows), .offset = {glyph.left, -glyph.top}};
  for (int y = 0; y < result.size.y; ++y) {
    const uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    result.coverage.insert(result.coverage.end(), row, row + result.size.x);
  }
  return result;
}

}  // namespace

struct Font::Face {
  /// A character's glyph, in the face that draws it.
  struct Glyph {
    FT_Face face;
    FT_UInt index;
  };

  FT_Library library = nullptr;
  std::vector<FT_Face> faces;  // The main face first.
  FT_Face hangul = nullptr;
  FT_Stroker stroker = nullptr;

  /// The main face's box where no face has the character.
  Glyph Find(char32_t code) const {
    // Korean goes to its own face ahead of the earlier fallback, unless the main face has the
    // character; if the Korean face lacks it, the usual search follows.
    if (hangul && IsHangul(code) && !FT_Get_Char_Index(faces.front(), code)) {
      if (const FT_UInt index = FT_Get_Char_Index(hangul, code)) return {hangul, index};
    }
    for (FT_Face face : faces) {
      if (const FT_UInt index = FT_Get_Char_Index(face, code)) return {face, index};
    }
    return {faces.front(), 0};
  }
  static float Ems(FT_Face face, FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0 || FT_Stroker_New(face_->library, &face_->stroker) != 0) return;
  const auto open = [&](const char* file) {
    FT_Face face = nullptr;
    if (FT_New_Face(face_->library, file, 0, &face) != 0) return false;
    face_->faces.push_back(face);
    return true;
  };
  if (!open(path.c_str())) return;
  for (std::size_t i = 0; i < kFallbackPaths.size(); ++i) {
    if (!open(kFallbackPaths[i])) {
      missingFallbacks_.emplace_back(kFallbackPaths[i]);
    } else if (i == kHangulFallback) {
      // Taken from the back of the list, as a missing earlier fallback shifts the positions: i
      // counts paths, not open faces.
      face_->hangul = face_->faces.back();
    }
  }
}

Font::~Font() {
  // The stroker goes before the library it was made from; closing the library also frees the faces
  // still open.
  FT_Stroker_Done(face_->stroker);
  FT_Done_FreeType(face_->library);
}

bool Font::Loaded() const { return !face_->faces.empty(); }

float Font::Advance(char32_t code) {
  FT_Fixed units = 0;
  if (!Loaded()) return 0;
  const Face::Glyph found = face_->Find(code);
  if (FT_Get_Advance(found.face, found.index, FT_LOAD_NO_SCALE, &units) != 0) return 0;
  return Face::Ems(found.face, units);
}

float Font::Kerning(char32_t left, char32_t right) {
  FT_Vector units{};
  if (!Loaded()) return 0;
  const Face::Glyph first = face_->Find(left), second = face_->Find(right);
  // A glyph index has meaning in its own face alone, so a pair across two faces gets no kerning.
  if (first.face != second.face) return 0;
  FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &units);
  return Face::Ems(first.face, units.x);
}

GlyphBitmap Font::Render(char32_t code, int pixelSize, float grow) {
  FT_Glyph glyph = nullptr;
  if (!Loaded()) return {};
  const Face::Glyph found = face_->Find(code);
  if (FT_Set_Pixel_Sizes(found.face, 0, pixelSize) != 0 ||
      FT_Load_Glyph(found.face, found.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot slot = found.face->glyph;
  if (found.face != face_->faces.front() && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The strength is in 64ths of a pixel: at 32 pixels, 0.04 * 32 * 64 gives 81, about 1.3
    // pixels. This must precede FT_Get_Glyph, which copies the outline.
    FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(kFallbackBoldEms * pixelSize * kSubpixels));
  }
  if (FT_Get_Glyph(slot, &glyph) != 0) return {};
  if (grow > 0) {
    FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(grow * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
  }
  GlyphBitmap bitmap;
  // On success the bitmap replaces the outline in `glyph`, on failure the outline stays, so the
  // one FT_Done_Glyph below frees either.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace zd
