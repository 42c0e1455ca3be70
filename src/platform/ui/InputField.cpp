/*
 * Edits and draws one line of typed text. Edits decode the UTF-8 text to code points and encode it
 * again, so limits and erasing count code points, not bytes.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Ui.h"
#include "protocol/Unicode.h"

namespace zd {
namespace {

constexpr float kMargin = 16;
constexpr float kCaretWidth = 2;
constexpr float kPlaceholderAlpha = 0.4f;

}  // namespace

void InputField::Insert(std::string_view typed) {
  std::u32string codes = DecodeUtf8(text);
  for (const char32_t code : DecodeUtf8(typed)) {
    // Drops control codes such as line breaks. Once the limit is reached the rest of the input is
    // ignored.
    if (code >= U' ' && codes.size() < characterLimit) codes += code;
  }
  text = EncodeUtf8(codes);
}

void InputField::EraseLast() {
  std::u32string codes = DecodeUtf8(text);
  if (!codes.empty()) codes.pop_back();
  text = EncodeUtf8(codes);
}

void InputField::Draw(Painter& painter, const Area& area) const {
  Area line = area.Part({kMargin, 0}, area.size - Vec2(2 * kMargin, 0));
  // Taken before the line is shifted, so the bounds are those of the field inside its margins.
  line.clip = line.clip.Intersection(line.ScreenBounds());
  const TextFormat format{fontSize, line.size, {0, 0.5f}, false, text.empty()};
  const TextLayout layout = LayOutText(painter.font, text.empty() ? placeholder : DisplayText(text), format);
  // A placeholder counts as no width, which keeps the caret at the start. Text 250 wide in a line
  // of 200 moves by -54, so the caret's centre lies at 198.
  const float end = text.empty() ? 0 : layout.extent.x;
  // The end of a long text stays in view.
  line = line.Part({std::min(0.0f, line.size.x - end - 2 * kCaretWidth), 0}, line.size);
  painter.DrawText(line, layout, text.empty() ? color.WithAlpha(kPlaceholderAlpha) : color);

  const bool blinkOn = std::fmod(GetClient().clock.unscaledTime, 1.0) < 0.6;
  if (blinkOn && GetClient().Get<Ui>().Focused() == this) {
    painter.DrawShape(line.PartAround({end + kCaretWidth, line.size.y / 2}, {kCaretWidth, fontSize * 1.1f}), {color});
  }
}

}  // namespace zd
