#pragma once

#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Control.h"

namespace zd {

/// A window on taller content, moved by dragging or the wheel. It clips its object's children.
class ScrollList final : public Control {
 public:
  /// Positive brings lower content into view.
  void ScrollBy(float units);

  void OnDrag(Vec2 point, Vec2 previous, const Area&) override { ScrollBy(previous.y - point.y); }
  /// Follows content that has shrunk, or, with `keepsEnd`, that has grown.
  void LateUpdate() override;
  void Adjust(Area& area) const override { area.clip = area.clip.Intersection(area.ScreenBounds()); }
  void DrawOver(Painter& painter, const Area& area) const override;

  /// A child that hangs from the top. It is as high as its size says, or as its `Stack` needs.
  Handle<AnchoredRect> content;
  /// Scroll only as far as the lowest shown child of the content, whatever height its size says.
  bool toLastRow = false;
  /// Show the end of the content, as it grows too, unless the player has scrolled up from it.
  bool keepsEnd = false;

 private:
  float ContentHeight() const;

  bool atEnd_ = true;
};

}  // namespace zd
