#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Object.h"

namespace zd {

/// The scene's objects by name or by tag. The empty text is not indexed.
class ObjectIndex {
 public:
  enum class By { Name, Tag };
  explicit ObjectIndex(By by) : field_(by == By::Name ? &Object::name_ : &Object::tag_) {}

  /// Gives the object another text.
  void Move(Object& object, std::string text);
  std::span<Object* const> Lookup(std::string_view text) const;

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  Object::Indexed Object::*field_;
  std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> objects_;
};

}  // namespace zd
