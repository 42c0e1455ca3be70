#pragma once

#include <functional>

#include "platform/ui/Area.h"

namespace zd {

class Object;
class Scene;
class Widget;

/// Where the object lies now, or would if it were shown. Nothing is cached: areas are worked out when asked for.
Area AreaOf(const Object& object);

/// The upright rectangle around an object, in pixels from the screen's top left corner.
inline Rect ScreenRect(const Object& object) { return AreaOf(object).ScreenBounds(); }

using WidgetVisitor = std::function<void(Widget&, const Area&)>;

/// Visits every shown widget from the bottom up: with `under` before its object's children, with `over` after them.
void VisitWidgets(const Scene& scene, const WidgetVisitor& under, const WidgetVisitor& over = nullptr);

}  // namespace zd
