#pragma once

#include "platform/ui/Label.h"

namespace zd {

/// Colours the label of one of several choices: yellow if it is the chosen one, otherwise white.
inline void MarkChoice(Label& label, bool chosen) { label.color = chosen ? Rgb(0xFFFF00) : kWhite; }

}  // namespace zd
