#pragma once

#include "platform/scene/Object.h"

namespace zd {

class Image;

/// The overlay with a picture and a progress bar that covers the lobby while a match is entered.
class LoadingManager final : public Component {
 public:
  /// Starts half full, and gives up after 99.5 s.
  void LoadingStartGameForMatch();
  void ExitLoadingStartGame();
  /// The short form, which ends by itself after 3.5 s.
  void LoadingStartGame();

  void Update() override;

  Handle<Object> CanvesBackrounds;
  std::array<Handle<Object>, 4> backs;
  Handle<Image> scroolmove;  ///< The bar.

 private:
  void Show();
  void Hide();

  std::optional<float> count;   ///< Seconds of the short overlay, while it runs.
  std::optional<float> countt;  ///< Seconds of the match overlay.
};

}  // namespace zd
