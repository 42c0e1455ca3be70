#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace zd {

class Label;
enum class Language;

/// Puts the label on its object into the device's language, if that is one of five.
class Translate_Script final : public Component {
 public:
  /// Arabic (in display form), Russian, Spanish, French and German.
  using Translations = std::array<std::string, 5>;
  /// The translations of an English text, or null if there are none.
  using PhraseBook = const Translations* (*)(std::string_view english);

  /// `authored` is the text the label was built with.
  Translate_Script(PhraseBook book, std::string authored) : NameItem(book), authored_(std::move(authored)) {}

  /// A text that the game has set already is left to it.
  void Start() override;
  /// Translates the label's text, if the book has it.
  void AgainTranslate();
  /// `english` in the device's language, or as it is.
  std::string Of(std::string_view english) const;

  PhraseBook NameItem;

 private:
  std::string authored_;
};

/// `english` in `language`, if the book has it; otherwise as it is.
std::string Translate(Translate_Script::PhraseBook book, std::string_view english, Language language);

/// Puts `english` on the label, translated if the label is.
void ShowTranslated(Label& label, std::string english);
/// `english` as the label would show it.
std::string Translated(const Label& label, std::string_view english);

}  // namespace zd
