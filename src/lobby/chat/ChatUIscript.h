#pragma once

#include <array>

#include "common/Readiness.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

class Button;
class InputField;
class Label;

/// One line of the chat. Tapping it opens the popup for its sender.
class GetNamePlayerInChat final : public Component {
 public:
  /// Shows a record: the sender's name, a field mark and the message.
  void Show(std::string_view record);
  void DisplayTapleAddAndCancel();

  Handle<Label> line;
  Template Tablee;

 private:
  std::string sender_;
};

/// The window of the chat that all players share.
class ChatUIscript final : public Component {
 public:
  static constexpr std::size_t kLines = 17;

  void ExitOrOpenChat();
  void SendMessege();

  void Start() override;
  void Update() override;

  Handle<Object> CoverChat;       ///< The window.
  Handle<Object> CanvisUIPlayer;  ///< What it replaces while it is open.
  Handle<InputField> InputMessege;
  Handle<Button> SendImage;
  std::array<Handle<GetNamePlayerInChat>, kLines> lines;

 private:
  static constexpr float kSecondsBetweenSends = 4;

  Routine GetMessege();
  Routine Send();

  Readiness cansend{kSecondsBetweenSends};
};

/// Shows the newest line of the chat on the home view.
class LastOneChat final : public Component {
 public:
  void Start() override;

  Handle<Label> onemessege;

 private:
  Routine GetMessege();
};

}  // namespace zd
