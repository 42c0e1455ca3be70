#pragma once

#include <string>

#include "platform/device/Device.h"

namespace zd {

class Object;

/// A text of the phrase book in a language; any other text as it is.
std::string Translate(std::string_view english, Language language);

/// Gives a `Translate_Script` to every label at or below `root`: a label shows its text in the device's language when
/// the phrase book has it, and so does a text that the game puts on it through `ShowTranslated`.
void Localize(Object& root);

}  // namespace zd
