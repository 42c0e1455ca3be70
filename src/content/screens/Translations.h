#pragma once

namespace zd {

class Object;

/// Gives a `Translate_Script` to every label at or below `root` whose text is in the phrase book. A label whose text
/// the game sets should be built empty, or with a text that is not in the book.
void Localize(Object& root);

}  // namespace zd
