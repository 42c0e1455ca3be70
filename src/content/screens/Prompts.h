#pragma once

#include <span>

#include "content/screens/Kit.h"

namespace zd::kit {

/// One button of a prompt, named after its caption.
struct Answer {
  std::string caption;
  Button::Action click;
  Color color = theme::kSlate;
  InputKey key = InputKey::None;  ///< Return for going ahead.
};

/// A hidden dialog of one line and a row of buttons. With `close` it also has the close button of a `Modal`.
Object& Prompt(Object& parent, std::string name, Icon icon, std::string title, std::string line,
               std::vector<Answer> answers, Button::Action close = {});

/// One line of advice.
struct Tip {
  Icon icon;
  const char* text;
};

inline constexpr Tip kGameModeTips[] = {{Icon::Parachute, "Jump from the aeroplane and glide to a village"},
                                        {Icon::Bag, "Open boxes to find weapons and medicine"},
                                        {Icon::Trophy, "Stay inside the zone and outlast everyone"},
                                        {Icon::Lamp, "In Vorezod Ured, hunt and hide for three rounds"}};

/// A column of cards, one for each tip.
Object& Tips(Object& parent, std::string name, const Placement& where, std::span<const Tip> tips, const Shape& card);

}  // namespace zd::kit
