#pragma once

#include "platform/scene/Component.h"

namespace zd {

/// The ears of a client. Of several, the one enabled last hears; with none, only flat sounds are heard.
class AudioListener final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zd
