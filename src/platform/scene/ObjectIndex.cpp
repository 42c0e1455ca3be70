/*
 * Files objects under their text, each remembering its slot among its peers, so that leaving a
 * list needs no search.
 */
#include "platform/scene/ObjectIndex.h"

namespace zd {

void ObjectIndex::Move(Object& object, std::string text) {
  Object::Indexed& entry = object.*field_;
  if (entry.text == text) return;
  if (!entry.text.empty()) {
    const auto found = objects_.find(entry.text);
    std::vector<Object*>& peers = found->second;
    // The last peer fills the gap, so order is not kept: A leaving A, B, C gives C, B.
    peers[entry.slot] = peers.back();
    (peers.back()->*field_).slot = entry.slot;
    peers.pop_back();
    if (peers.empty()) objects_.erase(found);
  }
  entry.text = std::move(text);
  if (entry.text.empty()) return;
  std::vector<Object*>& peers = objects_[entry.text];
  entry.slot = static_cast<std::uint32_t>(peers.size());
  peers.push_back(&object);
}

std::span<Object* const> ObjectIndex::Lookup(std::string_view text) const {
  const auto found = objects_.find(text);
  return found == objects_.end() ? std::span<Object* const>() : found->second;
}

}  // namespace zd
