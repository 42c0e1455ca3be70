#pragma once

#include <unordered_map>

namespace zd {

/// Things made for drawing, each dropped once it has gone unused for a few seconds' worth of frames.
template <class Key, class Value>
class RecentCache {
 public:
  /// `make()` is called only if the key is new. The result stays in place until the next `EndFrame`.
  template <class Make>
  Value& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
    found->second.lastUsed = frame_;
    return found->second.value;
  }

  void EndFrame() {
    if (++frame_ % kKeptFrames != 0) return;
    std::erase_if(entries_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeptFrames; });
  }

 private:
  static constexpr unsigned kKeptFrames = 200;

  struct Entry {
    Value value;
    unsigned lastUsed = 0;
  };

  std::unordered_map<Key, Entry> entries_;
  unsigned frame_ = 0;
};

}  // namespace zd
