#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// A component that can be told things by name.
class MessageReceiver : public Component {
 public:
  virtual void OnMessage(std::string_view name) = 0;
};

/// Tells every receiver on the object; there need not be one.
inline void SendMessage(const Object& target, std::string_view name) {
  for (std::size_t i = 0; i < target.Components().size(); ++i) {
    if (auto* receiver = dynamic_cast<MessageReceiver*>(target.Components()[i].get())) receiver->OnMessage(name);
  }
}

}  // namespace zd
