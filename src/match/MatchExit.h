#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

class VideoAdsScript;

/// What the ways out of a match have in common: leaving for the lobby or for another room, and the offer of a video.
class MatchExit : public NetworkComponent {
 public:
  void LeaveRoom() { Net().LeaveRoom(); }
  /// Shows `ButtonsFAd` exactly while the video is ready.
  void CheckVideoLoaded();

  void Awake() override { Net().Listen(*this); }
  void OnLeftRoom() override;

  /// Makes the next leaving of the room lead into another Vorezod Ured room, and shows that something is happening.
  /// False if that has been chosen already.
  bool HeadForAnotherRoom();

  bool IsPlayAgainHuntersMode = false;  ///< Leaving leads to a new Vorezod Ured room rather than to the lobby.

  Handle<Object> LoadingPlatAgainOb;  ///< Only in Vorezod Ured.
  Handle<VideoAdsScript> VideoAdOb;
  Handle<Object> ButtonsFAd;

 protected:
  /// `HeadForAnotherRoom`, into a public room rather than a party's. False if that has been chosen already.
  bool ChooseToPlayAgain();
  void RunVideo();
};

}  // namespace zd
