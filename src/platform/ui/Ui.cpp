/*
 * Draws one client's interface and finds what lies under a point. Drawing, hit testing and text
 * listing share the walk of VisitWidgets, which runs from the bottom layer up, so a later match
 * lies above an earlier one. The debug overlay is drawn after that walk, on top of the widgets,
 * and takes no part in hit testing.
 */
#include "platform/ui/Ui.h"

#include "platform/scene/Client.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace zd {
namespace {

constexpr float kOverlayTextSize = 16;

}  // namespace

Ui::Ui(Client& client) : client_(client), input_(client.Get<Input>()) {}

Ui::~Ui() = default;

const DrawList& Ui::Draw() {
  if (!painter_) {
    font_ = std::make_unique<Font>();
    if (!font_->Loaded()) client_.log.Error("The font {} cannot be read", Font::kPath);
    for (const std::string& missing : font_->MissingFallbacks())
      client_.log.Warning("The font {} cannot be read", missing);
    painter_ = std::make_unique<Painter>(*font_);
  }
  // Without a free desktop cursor the handle is cleared, so no control stays hovered while the
  // mouse steers.
  hovered_ = input_.IsDesktop() && !input_.IsCursorCaptured() ? ControlAt(input_.MousePosition()) : nullptr;
  return painter_->Record([this] {
    VisitWidgets(
        client_.scene, [this](const Widget& widget, const Area& area) { widget.Draw(*painter_, area); },
        [this](const Widget& widget, const Area& area) { widget.DrawOver(*painter_, area); });
    for (const DebugOverlay::Item& item : overlay.items) {
      const Area area{.size = item.where.Size(), .origin = item.where.min, .clip = item.where};
      if (item.picture) painter_->DrawPicture(area, item.picture, kWhite);
      const TextLayout text = LayOutText(*font_, item.text, {.size = kOverlayTextSize, .box = area.size, .wrap = true});
      painter_->DrawText(area, text, kWhite, TextEdge::Outline);
    }
  });
}

Object* Ui::ObjectAt(Vec2 point) const {
  Object* top = nullptr;
  VisitWidgets(client_.scene, [&](const Widget& widget, const Area& area) {
    // No early exit: a later widget overwrites an earlier one, which leaves the topmost.
    if (widget.blocksPointer && area.Contains(point)) top = &widget.Self();
  });
  return top;
}

Control* Ui::ControlAt(Vec2 point) const {
  const Object* top = ObjectAt(point);
  Control* control = top ? top->FindInParents<Control>() : nullptr;
  // A control that cannot be used gives null, and nothing beneath it is tried, so it still shields
  // what it covers.
  return control && control->IsRunning() && control->interactable ? control : nullptr;
}

std::vector<std::string> Ui::VisibleTexts() const {
  std::vector<std::string> texts;
  VisitWidgets(client_.scene, [&](const Widget& widget, const Area& area) {
    // Text that is scrolled or clipped wholly out of sight is left out.
    if (area.ScreenBounds().Intersection(area.clip).IsEmpty()) return;
    if (const auto* label = dynamic_cast<const Label*>(&widget)) texts.push_back(PlainText(label->text));
    if (const auto* field = dynamic_cast<const InputField*>(&widget)) texts.push_back(field->text);
  });
  for (const DebugOverlay::Item& item : overlay.items) texts.push_back(PlainText(item.text));
  std::erase(texts, "");
  return texts;
}

void Ui::Focus(InputField* field) { focused_ = field; }

// A field that has stopped running loses the focus here, even before Run clears the handle.
InputField* Ui::Focused() const { return focused_ && focused_->IsRunning() ? focused_.Get() : nullptr; }

}  // namespace zd
