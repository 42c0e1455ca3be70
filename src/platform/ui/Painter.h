#pragma once

#include <functional>
#include <span>

#include "platform/geometry/DrawList.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Area.h"

namespace zd {

/// The look of a rounded rectangle; lengths are in canvas units.
struct Shape {
  Color color;
  float radius = 0;    ///< Half the shorter side or more makes a disc or a pill.
  float gradient = 1;  ///< How bright the bottom is beside the top.
  float border = 0;
  Color borderColor;
  bool hollow = false;  ///< Only a ring, `border` wide, in `color`.
  float shadow = 0;     ///< How far a soft shadow spreads around it.
};

/// What sets a text off from its background.
enum class TextEdge { None, Shadow, Outline };

/// Turns shapes, pictures and texts into a list of smooth-edged triangles.
class Painter {
 public:
  /// Of the screen, the side of a line that `normal` points to.
  struct HalfPlane {
    Vec2 point, normal;
  };

  explicit Painter(Font& typeface) : font(typeface) {}

  /// The list that `paint` makes.
  const DrawList& Record(const std::function<void()>& paint);

  void DrawShape(const Area& area, const Shape& shape);
  void DrawPicture(const Area& area, const TextureRef& texture, Color color, float radius = 0);
  void DrawText(const Area& area, const TextLayout& layout, Color color, TextEdge edge = TextEdge::None);

  Font& font;
  /// Only what lies in all of these is drawn.
  std::vector<HalfPlane> cuts;

 private:
  using Corner = DrawList::Vertex;
  using Contour = std::vector<Corner>;

  static Contour Outline(const Area& area, float radius, float inset, Color color, float gradient = 1);
  void DrawGlyphs(const Area& area, const TextLayout& layout, float grow, Vec2 shift, Color color, bool tagged);
  void Use(const TextureRef& texture, const Rect& clip);
  void Fill(std::span<const Corner> convex);
  void Band(const Contour& outer, const Contour& inner);

  GlyphAtlas atlas_;
  DrawList list_;
};

}  // namespace zd
