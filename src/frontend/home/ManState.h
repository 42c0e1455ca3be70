/*
 * Declares a page whose leaving is simply Show(false), and holds handles to the home objects, the
 * page itself, its labels and a sound source.
 */
#pragma once

#include "platform/scene/Object.h"

namespace zd {

class AudioSource;
class Label;

/// The statistics page.
class ManState final : public Component {
 public:
  void ShowStaticPlayer();
  void ExitShowStaticPlayer() { Show(false); }
  void playclick();

  Handle<Object> CanvesHome, PlayerHome;
  Handle<Object> StaticObjects;  ///< The page itself.
  Handle<Label> LevelText, KillsText, WinsText, LossesText, PlayerName, MatchCount, IDPlayer, TeamWork, Rank;
  Handle<AudioSource> soureclick;

 private:
  void Show(bool shown);
};

}  // namespace zd
