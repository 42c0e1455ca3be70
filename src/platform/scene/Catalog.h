#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

class Object;
class Scene;

/// The recipe for an object. Each copy is built afresh, so its references point at its own children.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

struct SceneRecipe {
  std::string name;
  std::function<void(Scene&)> build;
};

/// What a client can load: scenes by build index or name, and the templates that peers may ask for by name.
struct Catalog {
  std::vector<SceneRecipe> scenes;
  std::vector<Template> templates;

  const Template* FindTemplate(std::string_view name) const {
    for (const Template& candidate : templates) {
      if (candidate.name == name) return &candidate;
    }
    return nullptr;
  }
};

}  // namespace zd
