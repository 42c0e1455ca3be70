#pragma once

#include <string>

namespace zd {

/// A test of one animation parameter: `Param("Fire")`, `!Param("Fire")`, `Param("State") == 1`, `Param("Speed_f") > 0`.
struct Condition {
  enum class Test { Equal, NotEqual, Greater, Less };

  Condition operator!() const { return *this == 0; }
  Condition operator==(float other) const { return {parameter, Test::Equal, other}; }
  Condition operator!=(float other) const { return {parameter, Test::NotEqual, other}; }
  Condition operator>(float other) const { return {parameter, Test::Greater, other}; }
  Condition operator<(float other) const { return {parameter, Test::Less, other}; }

  std::string parameter;
  Test test = Test::NotEqual;
  float operand = 0;
};

/// Holds while the bool or trigger is set.
inline Condition Param(std::string name) { return {std::move(name)}; }

}  // namespace zd
