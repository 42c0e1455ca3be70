#pragma once

namespace zd {

class Label;
class Object;

/// Gives a `Translate_Script` to every label at or below `root` whose text is in the phrase book. A label whose text
/// the game sets should be built empty, or with a text that is not in the book.
void Localize(Object& root);

/// For a label whose text the game changes among phrases of the book: each new text is shown in the device's language.
void LocalizeWhatever(Label& label);

}  // namespace zd
