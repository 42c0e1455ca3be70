#pragma once

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;
class Object;

/// The end of a Vorezod Ured match: the end table, the coins, and the way home or into another match.
class HuntersEnd : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  void EndMatch();

  // The buttons of the results panel.
  void GoLobby2Button();
  void GoPlayAgain2Button();
  void GoVideoShow2Button();

  bool IsMatchEnd = false;

  // Set by the interface.
  Handle<Object> BeforeLobby2Ob;  ///< The results panel.
  Handle<Label> myScoree, nuKillss;
  Handle<Object> VideoButtonForHunterMode;

 private:
  void Before2Lobby(int coins, int kills);

  bool OncePlayAgain = true;
};

}  // namespace zd
