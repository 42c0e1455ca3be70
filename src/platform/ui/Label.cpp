/*
 * Draws a text and lays it out again only when the text or its format has changed; colour and edge
 * apply at drawing.
 */
#include "platform/ui/Label.h"

namespace zd {

void Label::Draw(Painter& painter, const Area& area) const {
  const TextFormat format{fontSize, area.size, {align.x, 1 - align.y}, wrap, shrinkToFit, smallestSize};
  if (text != laidOut_ || format != format_) {
    layout_ = LayOutText(painter.font, text, format);
    laidOut_ = text;
    format_ = format;
  }
  painter.DrawText(area, layout_, color, edge);
}

}  // namespace zd
