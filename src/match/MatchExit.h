#pragma once

#include "platform/net/NetworkComponent.h"

namespace zd {

class VideoAdsScript;

/// What the ways out of a match have in common: leaving for the lobby or for another room, and the offer of a video.
class MatchExit : public NetworkComponent {
 public:
  void LeaveRoom() { Net().LeaveRoom(); }
  /// From now on `ButtonsFAd` shows whenever the video is ready.
  void OfferVideo();

  void Awake() override { Net().Listen(*this); }
  void OnLeftRoom() override;

  bool IsPlayAgainHuntersMode = false;  ///< Leaving leads to a new Vorezod Ured room rather than to the lobby.

  Handle<Object> LoadingPlatAgainOb;  ///< Only in Vorezod Ured.
  Handle<VideoAdsScript> VideoAdOb;
  Handle<Object> ButtonsFAd;

 protected:
  /// Makes the next leaving of the room lead into a public one. False if that has been chosen already.
  bool ChooseToPlayAgain();
  void RunVideo();

 private:
  void CheckVideoLoaded();
};

}  // namespace zd
