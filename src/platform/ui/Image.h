#pragma once

#include "platform/ui/Painter.h"
#include "platform/ui/Widget.h"

namespace zd {

/// Shows a texture tinted by `color` or, without one, a rounded panel. Either can be partly filled.
class Image final : public Widget, public Shape {
 public:
  enum class Fill { FromLeft, FromBottom, Clockwise };

  explicit Image(const Shape& shape = {}) : Shape(shape) {}
  explicit Image(TextureRef picture, Color tint = kWhite) : Shape{tint}, texture(std::move(picture)) {}

  void Draw(Painter& painter, const Area& area) const override;

  TextureRef texture;
  bool keepAspect = true;
  Fill fill = Fill::FromLeft;  ///< Clockwise starts at the top.
  float fillAmount = 1;        ///< Shown clamped to 0..1.

 private:
  void DrawWhole(Painter& painter, const Area& area) const;
};

}  // namespace zd
