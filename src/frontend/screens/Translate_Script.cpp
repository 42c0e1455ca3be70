/*
 * Swaps English label texts for the device language's version and falls back to the English. The
 * free functions serve callers that do not know whether a label has the component.
 */
#include "frontend/screens/Translate_Script.h"

#include "platform/device/Device.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"

namespace zd {

void Translate_Script::Start() {
  if (Self().Get<Label>().text == authored_) AgainTranslate();
}

void Translate_Script::AgainTranslate() {
  std::string& text = Self().Get<Label>().text;
  // The label's present text is the lookup key, so it must still be the English one.
  text = Of(text);
}

std::string Translate_Script::Of(std::string_view english) const {
  return Translate(NameItem, english, GetClient().Get<Device>().language);
}

std::string Translate(Translate_Script::PhraseBook book, std::string_view english, Language language) {
  const Translate_Script::Translations* texts = book(english);
  // Both cases must return before the enumerator's value becomes an index, whose order must match
  // Translations.
  if (language == Language::Other || !texts) return std::string(english);
  return (*texts)[static_cast<std::size_t>(language)];
}

std::string Translated(const Label& label, std::string_view english) {
  const auto* translation = label.Self().Find<Translate_Script>();
  return translation ? translation->Of(english) : std::string(english);
}

void ShowTranslated(Label& label, std::string english) {
  label.text = std::move(english);
  if (auto* translation = label.Self().Find<Translate_Script>()) translation->AgainTranslate();
}

}  // namespace zd
