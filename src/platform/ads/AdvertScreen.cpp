/*
 * Builds the placeholder screen of one advert and reports what happens on it. Awake lays out the
 * parts, Update fills the bar of a rewarded video, and Close ends the screen. They call no
 * listener themselves but add to the advert's queue, so a reward earned before closing is also
 * delivered before it.
 */
#include "platform/ads/AdvertScreen.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Client.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FreesPointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

constexpr int kAboveTheGame = 10000;
constexpr Shape kBackdrop{.color = Rgb(0x3558A8), .gradient = 0.4f};
constexpr Shape kPill{.color = kBlack.WithAlpha(0.4f), .radius = 99};

Object& AddPart(Object& parent, std::string name, const Placement& where) {
  Object& part = parent.AddChild(std::move(name));
  part.Add<AnchoredRect>(where);
  return part;
}

}  // namespace

void AdvertScreen::Awake() {
  Object& sheet = Self().AddChild("Sheet");
  sheet.Add<Canvas>(kAboveTheGame);
  sheet.Add<FreesPointer>();
  sheet.Add<Image>(kBackdrop).blocksPointer = true;
  AddPart(sheet, "Title", Centered({900, 100}, {0, 50})).Add<Label>("Advertisement", TextStyle{72});

  const bool video = advert_.kind_ == Advert::Kind::RewardedVideo;
  AddPart(sheet, "Hint", Centered({900, 40}, {0, -30}))
      .Add<Label>(video ? "Watch to the end for your reward" : "Thank you for playing");
  // An interstitial gets no bar, and the empty progress_ then makes Update return at once.
  if (video) {
    Object& bar = AddPart(sheet, "Progress", Centered({520, 18}, {0, -90}));
    bar.Add<Image>(kPill);
    progress_ = bar.Add<Image>(Shape{Rgb(0xFFC83D), kPill.radius});
    progress_->fillAmount = 0;
  }

  Object& close = AddPart(sheet, "CloseAdvert", At(anchor::kTopRight, {-24, -24}, {160, 64}));
  close.Add<Image>(kPill);
  close.Add<Label>("Close");
  // The Escape key belongs to the same button, so both ways out queue the closed event.
  close.Add<Button>([this] { Close(); }).key = InputKey::Escape;
  // Over the game, as the service's own screen would be, it keeps the keys from the game.
  GetClient().Get<Input>().coveredBy = *this;
  GetClient().Get<Device>().OnPause(*this, [this](bool paused) {
    if (paused) advert_.Queue(&AdvertEvents::leftApplication);
  });
}

void AdvertScreen::Update() {
  // A full bar ends the work here, which keeps the reward from being queued again in every later
  // frame.
  if (!progress_ || progress_->fillAmount >= 1) return;
  // Unscaled time keeps the video running while the game's clock is slowed or stopped. With 5
  // seconds in all, a frame of 0.1 seconds adds 0.02.
  progress_->fillAmount += GetClient().clock.unscaledDeltaTime / kVideoSeconds;
  if (progress_->fillAmount >= 1) advert_.Queue(&AdvertEvents::rewarded);
}

void AdvertScreen::Close() {
  advert_.Queue(&AdvertEvents::closed);
  Self().SetActive(false).Destroy();
}

}  // namespace zd
