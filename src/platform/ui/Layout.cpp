/*
 * Works out where objects lie and walks the shown widgets. Each area derives from its parent's,
 * starting at a canvas that fills the screen, and passes on clip and tint. `AreaOf` climbs to the
 * canvas and comes back down, while `VisitWidgets` descends from each canvas; both place objects
 * with `PlaceWithin`, so drawing and queries agree. Anchors and positions have y up, areas y down.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/Client.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"

namespace zd {
namespace {

Vec2 FromTop(Vec2 fraction) { return {fraction.x, 1 - fraction.y}; }

Vec2 AnchorPoint(const Placement& rect, const Area& parent) {
  return FromTop(glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot)) * parent.size;
}

Area WholeScreen(const Scene& scene) {
  const Vec2 pixels = scene.GetClient().Get<Screen>().size;
  const Vec2 scales = pixels / Canvas::kReferenceSize;
  // The smaller scale keeps the reference size on screen: 1920 by 1440 pixels give 1.5 and an area
  // of 1280 by 960 units.
  const float scale = std::min(scales.x, scales.y);
  return {.size = pixels / scale, .axes = glm::mat2(scale), .clip = {Vec2(0), pixels}};
}

template <class Visit>
void ForEachWidget(const Object& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->IsEnabled()) visit(*widget);
  }
}

Area PlaceWithin(const Object& object, Area parent) {
  // The object must have a parent. In a stack, its cell takes the place of the parent's area.
  if (const auto* stack = object.Parent()->Find<Stack>()) parent = stack->CellOf(object, parent);
  const auto* own = object.Find<AnchoredRect>();
  const Placement rect = own ? Placement(*own) : Stretch();
  const Vec3 right = object.LocalRotation() * kRight;
  const Vec3 scale = object.LocalScale();

  Area area = parent;
  // `size` adds to the anchored span: anchors 0 to 1 in a parent 400 wide with a size of -20 give
  // 380.
  area.size = (rect.anchorMax - rect.anchorMin) * parent.size + rect.size;
  // Columns are the object's right and down axes, turned from y up to y down.
  area.axes = parent.axes * glm::mat2(Vec2(right.x, -right.y) * scale.x, Vec2(right.y, right.x) * scale.y);
  const Vec2 pivot = parent.ToScreen(AnchorPoint(rect, parent) + rect.position * Vec2(1, -1));
  // Steps back from the pivot, so that rotation and scale leave the pivot in place.
  area.origin = pivot - area.axes * (FromTop(rect.pivot) * area.size);
  // Comes last because a widget may clip to the finished bounds. The children inherit what it
  // changes.
  ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(area); });
  return area;
}

void VisitTree(const Object& object, const Area& area, const WidgetVisitor& under, const WidgetVisitor& over) {
  ForEachWidget(object, [&](Widget& widget) { under(widget, area); });
  for (const Object* child : object.Children()) {
    // A nested canvas is skipped here, as it gets its own turn in the sorted list.
    if (child->IsActiveSelf() && !child->Find<Canvas>()) VisitTree(*child, PlaceWithin(*child, area), under, over);
  }
  if (over) ForEachWidget(object, [&](Widget& widget) { over(widget, area); });
}

}  // namespace

Area AreaOf(const Object& object) {
  if (!object.Parent() || object.Find<Canvas>()) return WholeScreen(object.GetScene());
  return PlaceWithin(object, AreaOf(*object.Parent()));
}

void VisitWidgets(const Scene& scene, const WidgetVisitor& under, const WidgetVisitor& over) {
  std::vector<const Canvas*> canvases;
  scene.ForEach<Canvas>([&](const Canvas& canvas) {
    if (canvas.IsRunning()) canvases.push_back(&canvas);
  });
  // Stable, so canvases of equal order keep the order in which the scene lists them.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  for (const Canvas* canvas : canvases) VisitTree(canvas->Self(), WholeScreen(scene), under, over);
}

void Canvas::Awake() { GetClient().Get<Ui>(); }

void AnchoredRect::MoveToScreenPoint(Vec2 point) {
  if (!Self().Parent()) return;
  const Area parent = AreaOf(*Self().Parent());
  // The given point has y up from the bottom of the screen; `ToLocal` takes y down from the top.
  const Vec2 local = parent.ToLocal({point.x, GetClient().Get<Screen>().size.y - point.y});
  position = (local - AnchorPoint(*this, parent)) * Vec2(1, -1);
}

}  // namespace zd
