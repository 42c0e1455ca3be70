#include "platform/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace zd {
namespace {

constexpr float kSubpixels = 64;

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
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  FT_UInt Index(char32_t code) const { return FT_Get_Char_Index(face, code); }
  float Ems(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0 || FT_Stroker_New(face_->library, &face_->stroker) != 0) return;
  if (FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) face_->face = nullptr;
}

Font::~Font() {
  FT_Stroker_Done(face_->stroker);
  FT_Done_FreeType(face_->library);
}

bool Font::Loaded() const { return face_->face != nullptr; }

float Font::Advance(char32_t code) {
  FT_Fixed units = 0;
  if (!Loaded() || FT_Get_Advance(face_->face, face_->Index(code), FT_LOAD_NO_SCALE, &units) != 0) return 0;
  return face_->Ems(units);
}

float Font::Kerning(char32_t left, char32_t right) {
  FT_Vector units{};
  if (!Loaded()) return 0;
  FT_Get_Kerning(face_->face, face_->Index(left), face_->Index(right), FT_KERNING_UNSCALED, &units);
  return face_->Ems(units.x);
}

GlyphBitmap Font::Render(char32_t code, int pixelSize, float grow) {
  FT_Glyph glyph = nullptr;
  if (!Loaded() || FT_Set_Pixel_Sizes(face_->face, 0, pixelSize) != 0 ||
      FT_Load_Char(face_->face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->face->glyph, &glyph) != 0) {
    return {};
  }
  if (grow > 0) {
    FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(grow * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
  }
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace zd
