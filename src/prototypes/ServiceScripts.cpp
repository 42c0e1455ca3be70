/*
 * Tries a file download, an interstitial ad, a form post and a device restart, each through a
 * platform service. The download is a routine that waits for its transfer, while the ad reports
 * back through callbacks that write to a label.
 */
#include "prototypes/ServiceScripts.h"

#include "common/WebRequest.h"
#include "platform/ads/Ads.h"
#include "platform/device/Device.h"
#include "platform/http/Transfer.h"
#include "platform/scene/Client.h"

namespace zd {

Routine Fid::Download() {
  Client& client = GetClient();
  const std::string address = URLObb.empty() ? client.Get<WebAddresses>().gameData + "/game/Obb/26/main.obb" : URLObb;
  client.log.Error("Start Download");
  const auto transfer = client.Get<Http>().Download(address, folder / (client.Get<Device>().appIdentifier + "tees"));
  // The routine pauses here until the transfer ends, so the error text below is final.
  co_await Finished(transfer);
  client.log.Error("{}", transfer->Error().empty() ? "Yes" : transfer->Error());
}

void AdTestOnly::Startnow() {
  Ads& ads = GetClient().Get<Ads>();
  // Builds a callback for each message. It keeps only the pointer, which stays valid because
  // string literals live as long as the program.
  const auto say = [this](const char* text) { return [this, text] { InfoTextt->text = text; }; };
  ads.Initialize("sample-app");
  ads.interstitial.Destroy();
  // Listening starts before Load() so that no result can arrive unheard.
  ads.interstitial.Listen(
      *this, {.loaded = say("Ad Loaded!!!"), .failedToLoad = say("Failed Loaded Ad!!!"), .closed = say("Ad Closed")});
  ads.interstitial.Load("sample-interstitial");
  InfoTextt->text = "Start Load Ad";
}

void AdTestOnly::ShowAd() {
  Advert& advert = GetClient().Get<Ads>().interstitial;
  InfoTextt->text = advert.IsLoaded() ? "Yeeees!" : " Ad not loaded";
  advert.Show();
}

void ZelpharTring::Start() {
  GetClient().Get<Http>().Post(GetClient().Get<WebAddresses>().gameData + "/gamedata/zelphartry.php",
                               "name=Tester&gender=Male");
}

void TestDuun::Start() { GetClient().Get<Device>().Restart(); }

}  // namespace zd
