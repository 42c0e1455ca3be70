#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace zd {

/// The name of a persisted value together with its type: int, float or std::string.
template <class T>
struct Key {
  std::string name;
};

/// The values that the game keeps between runs and hands from scene to scene. `PrefsFile` puts them on disk.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  /// The stored value, or `fallback` if there is none of the key's type.
  template <class T>
  T Get(const Key<T>& key, std::type_identity_t<T> fallback = {}) const {
    const auto found = values_.find(key.name);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  template <class T>
  void Set(const Key<T>& key, std::type_identity_t<T> value) {
    values_.insert_or_assign(key.name, Value(std::move(value)));
  }

  /// Adds to a counter that stands at `fallback` while it is not stored, stopping at the limits of an int.
  void Add(const Key<int>& key, int amount, int fallback = 0);

  template <class T>
  bool Has(const Key<T>& key) const {
    return values_.contains(key.name);
  }

  template <class T>
  void Delete(const Key<T>& key) {
    values_.erase(key.name);
  }

  const Values& All() const { return values_; }

 private:
  Values values_;
};

}  // namespace zd
