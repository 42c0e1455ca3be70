#pragma once

#include <string_view>

namespace zd {

/// One of the two choices at sign-up, which the web server's records keep as a word.
struct Gender {
  int number;  ///< As it is persisted.
  std::string_view word;
  int outfit;  ///< Worn until the player buys another.
};
inline constexpr Gender kMale{1, "Male", 6};
inline constexpr Gender kFemale{2, "Female", 1};

/// The choice persisted as `number`: anything but the male choice's number is read as female.
constexpr const Gender& GenderOf(int number) { return number == kMale.number ? kMale : kFemale; }

}  // namespace zd
