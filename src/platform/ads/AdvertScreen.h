#pragma once

#include "platform/ads/Advert.h"

namespace zd {

class Image;

/// The full-screen placeholder of a shown advert. Its button is named "CloseAdvert".
class AdvertScreen final : public Component {
 public:
  /// A video that is closed sooner gives no reward.
  static constexpr float kVideoSeconds = 5;

  explicit AdvertScreen(Advert& advert) : advert_(advert) {}

  void Awake() override;
  void Update() override;

 private:
  void Close();

  Advert& advert_;
  Handle<Image> progress_;
};

}  // namespace zd
