#pragma once

#include "platform/scene/Component.h"

namespace zd {

class Label;
class WebRequest;

/// Asks the master whether a player may join his party, and refuses by itself after six seconds.
class RequestPanal final : public Component {
 public:
  void RequestSetting(std::string name);
  void AcceptReq();
  void RejetReq();

  Handle<Label> NameText;

 private:
  Routine Answer(WebRequest request);

  std::string namepla;
  bool IsAccept = false;  ///< After an accept, a reject only clears the panel away.
};

}  // namespace zd
