#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// The advert between a match and the lobby. It shares the object "AdsObject" with an `adsVexolVideo`.
class AdsVexolInPlayer final : public Component {
 public:
  /// The scene's; null if it has none.
  static AdsVexolInPlayer* Of(const Scene& scene);

  /// Loads the interstitial, and after it the video, if adverts are on.
  void StartGetAdBiniiii();
  /// Leaves the match: after the interstitial if one has loaded, otherwise at once. It needs no set-up.
  void ShowAdbiniNow();

  bool IsVideoReady() const;
  void ShowVideoAdNow();

  /// Takes the player out of the match to the lobby. The scene sets it.
  std::function<void()> leaveMatch;

 private:
  void Startnow();
  void Golobby();

  bool IsAd = false;
  int HowMatchFailed = 0;
  bool left_ = false;
};

}  // namespace zd
