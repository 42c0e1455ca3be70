/*
 * Scrolls content by its `position.y`, which runs from 0 to the height that doesn't fit. Dragging
 * and `LateUpdate` both go through `ScrollBy`, which keeps that range and notes whether the end is
 * in view.
 */
#include "platform/ui/ScrollList.h"

#include <limits>

#include "platform/scene/Object.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Stack.h"

namespace zd {

void ScrollList::ScrollBy(float units) {
  const float hidden = std::max(0.0f, ContentHeight() - AreaOf(Self()).size.y);
  content->position.y = std::clamp(content->position.y + units, 0.0f, hidden);
  atEnd_ = content->position.y >= hidden;
}

void ScrollList::LateUpdate() {
  if (!content) return;
  if (keepsEnd && atEnd_) {
    // The clamp turns this into the exact end.
    ScrollBy(std::numeric_limits<float>::max());
  } else if (content->position.y != 0) {
    // Moves nothing by itself, but clamps again after the content has shrunk.
    ScrollBy(0);
  }
}

void ScrollList::DrawOver(Painter& painter, const Area& area) const {
  constexpr float kBarWidth = 5;
  // Content of 900 in a window of 600 gives a bar 400 high, which starts at 200 when scrolled the
  // full 300.
  const float share = area.size.y / ContentHeight();
  if (share >= 1) return;
  painter.DrawShape(area.Part({area.size.x - kBarWidth, content->position.y * share}, {kBarWidth, area.size.y * share}),
                    {kWhite.WithAlpha(0.35f), kBarWidth});
}

float ScrollList::ContentHeight() const {
  if (toLastRow) {
    const Area list = AreaOf(content->Self());
    float lowest = 0;
    for (const Object* row : content->Self().Children()) {
      if (!row->IsActiveSelf()) continue;
      const Area area = AreaOf(*row);
      // Going through the screen and back gives the row's bottom in the content's own units,
      // unaffected by scrolling.
      lowest = std::max(lowest, list.ToLocal(area.ToScreen({0, area.size.y})).y);
    }
    return lowest;
  }
  const auto* stack = content->Self().Find<Stack>();
  return std::max(content->size.y, stack ? stack->Length() : 0);
}

}  // namespace zd
