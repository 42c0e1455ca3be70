/*
 * Drives adverts on one player's client in an island match and checks what a watched video pays,
 * where the interstitial leads and how many loads are requested. The fixture gathers the player
 * with three advert keys set; each test then calls the set-up methods it needs and moves time on
 * with the rig. Results are read from the stored coins, the scene index, the visible controls and
 * the advert service's own counter.
 */
#include <gtest/gtest.h>

#include "common/Profile.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "frontend/ads/AdsVexolInPlayer.h"
#include "frontend/ads/RewardedVideo.h"
#include "harness/Home.h"
#include "harness/Match.h"
#include "platform/ads/Ads.h"
#include "platform/device/Device.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

class Adverts : public testing::Test {
 protected:
  static void TurnOn(Client& client) {
    for (const auto& key : {keys::ADvideoEsmID, keys::ADvideoEsm, keys::ADbiniEsm}) client.prefs.Set(key, "test");
  }
  void AwaitLobby() {
    rig.Await(
        "the lobby", [&] { return client.scene.Index() == scenes::kLobby; }, 2);
  }
  // Loses the match by setting the health below zero, then waits for the results. Coins are read
  // just before the press, so the check holds for any sum the match has left: exactly 50 more.
  void WatchVideoAfterLosing(const char* button, const char* otherButton) {
    rig.Run(11);
    player.Avatar().Health = -1;
    AwaitText(rig, player, "Lobby(4)");
    EXPECT_FALSE(player.CanPress(otherButton));
    const int coins = profile::Coins(client.prefs);
    Press(rig, player, button);
    rig.Run(8);
    Press(rig, player, "CloseAdvert");
    EXPECT_EQ(profile::Coins(client.prefs), coins + 50);
    EXPECT_FALSE(player.Sees("+50"));
  }

  // Members are built in the order written and each initialiser uses the one before it, so moving
  // one up would read a reference not yet bound.
  Rig rig{GameCatalog()};
  ScriptedPlayer& player = *GatherOnIsland(rig, 1, TurnOn).front();
  Client& client = player.client;
  AdsVexolInPlayer& adverts = *AdsVexolInPlayer::Of(client.scene);
};

TEST_F(Adverts, LeavingBeforeTheSetUpGoesStraightToTheLobby) {
  adverts.ShowAdbiniNow();
  AwaitLobby();
}

TEST_F(Adverts, AVideoPaysOnceAndTheInterstitialLeadsToTheLobby) {
  adverts.ShowVideoAdNow();
  EXPECT_FALSE(player.CanPress("CloseAdvert"));
  client.scene.FindFirst<VideoAdsScript>()->StartGetVideosAda();
  adverts.StartGetAdBiniiii();
  adverts.StartGetAdBiniiii();
  rig.Await(
      "the video", [&] { return adverts.IsVideoReady(); }, 1);
  adverts.ShowVideoAdNow();
  rig.Run(8);
  Press(rig, player, "CloseAdvert");
  // A fresh profile's 100 coins plus one reward of 50. A second payment would make 200, although
  // the set-up was called twice.
  EXPECT_EQ(profile::Coins(client.prefs), 150);

  adverts.ShowAdbiniNow();
  rig.Run(1);
  EXPECT_TRUE(player.HasAvatar());
  client.Get<Device>().SetPaused(true);
  player.Tap("CloseAdvert");
  AwaitLobby();
}

TEST_F(Adverts, TheResultsOfferTheVideoOnce) { WatchVideoAfterLosing("VideoAdButton", "ButtonsFAd"); }

TEST_F(Adverts, WithoutAnInterstitialTheResultsOfferNoVideo) {
  // Undoes one of the three keys that TurnOn set, leaving the two video keys in place.
  client.prefs.Set(keys::ADbiniEsm, "");
  rig.Run(11);
  player.Avatar().Health = -1;
  AwaitText(rig, player, "Lobby(4)");
  rig.Run(30);
  for (const char* video : {"VideoAdButton", "ButtonsFAd"}) EXPECT_FALSE(player.CanPress(video)) << video;
}

TEST_F(Adverts, TenFailedLoadsEndTheTrying) {
  client.Get<Ads>().available = false;
  adverts.StartGetAdBiniiii();
  rig.Run(2);
  EXPECT_EQ(client.Get<Ads>().loadsRequested, 10);
  adverts.ShowAdbiniNow();
  AwaitLobby();
}

TEST_F(Adverts, TheMatchsVideoStillHearsTheServiceOnceTheResultsVideoIsSetUp) {
  client.scene.FindFirst<VideoAdsScript>()->StartGetVideosAda();
  adverts.StartGetAdBiniiii();
  rig.Await(
      "the video", [&] { return adverts.IsVideoReady(); }, 1);
  adverts.ShowVideoAdNow();
  rig.Run(1);
  client.Get<Device>().SetPaused(true);
  rig.Run(0.1);
  EXPECT_EQ(rig.TimesLogged("HandleRewardBasedVideoLeftApplication event received"), 1);
}

TEST_F(Adverts, EachVideoHasItsOwnBudgetOfReloads) {
  Ads& service = client.Get<Ads>();
  client.prefs.Set(keys::ADvideoEsm, "");
  client.scene.FindFirst<VideoAdsScript>()->StartGetVideosAda();
  rig.Run(2);
  // One first load and 8 reloads. The counter then goes back to zero, so the later sum of 13 holds
  // only what the second set-up asked for.
  EXPECT_EQ(service.loadsRequested, 1 + 8);

  service.loadsRequested = 0;
  adverts.StartGetAdBiniiii();
  rig.Run(2);
  EXPECT_EQ(service.loadsRequested, 1 + 1 + 11) << "the interstitial, then the companion's video";
}

}  // namespace
}  // namespace zd
