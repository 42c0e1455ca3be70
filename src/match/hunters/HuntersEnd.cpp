/*
 * Closes the match once for the local avatar: it freezes play, shows the result, pays out coins
 * and kills, and then opens a results panel. The panel's buttons lead out through the adverts
 * component or show a video.
 */
#include "match/hunters/HuntersEnd.h"

#include "common/Profile.h"
#include "frontend/ads/AdsVexolInPlayer.h"
#include "match/ManagGame.h"
#include "match/hud/LightSet.h"
#include "match/hunters/ForExitorPlayAgain.h"
#include "match/hunters/NotichRounds.h"
#include "platform/ui/Label.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {

void HuntersEnd::EndMatch() {
  // Set before anything else, so a second call pays nothing, and the round timers that test it
  // stop acting.
  if (std::exchange(IsMatchEnd, true)) return;
  HuntersRounds& rounds = avatar.huntersRounds;
  rounds.Freeze();
  avatar.CameraOregnal->Get<LightSet>().TurnOffLightShowFriend();

  const int team = avatar.squad.TagNumber;
  // Relies on the last win having been counted already. At 2 to 1 team 1 wins; equal counts would
  // go to team 2.
  const int winner = rounds.WinsOf(1) > rounds.WinsOf(2) ? 1 : 2;
  if (auto* banners = avatar.GetScene().FindFirst<NotichRounds>())
    banners->EndMatch(winner, team, rounds.WinsOf(1), rounds.WinsOf(2));

  Client& client = avatar.GetClient();
  const int coins = winner == team ? client.random.Int(50, 79) : client.random.Int(20, 44);
  profile::AddCoins(client.prefs, coins);
  client.prefs.Add(keys::PlayerKills, avatar.results.numberKiller);
  Before2Lobby(coins, avatar.results.numberKiller);
  avatar.CenterAllPlayer->RemoveFriendBlue(team, avatar.View().Id());
}

void HuntersEnd::Before2Lobby(int coins, int kills) {
  myScoree->text = std::to_string(coins);
  nuKillss->text = std::to_string(kills);
  // The labels are filled first, so the panel opens with its numbers in place two seconds later.
  avatar.timers.After(2, "ShowBefore2Lobby", [this] { BeforeLobby2Ob->SetActive(true); });
  const auto* adverts = avatar.GetScene().FindFirst<AdsVexolInPlayer>();
  // Without an adverts component, or with no video ready, the button stays hidden.
  VideoButtonForHunterMode->SetActive(adverts && adverts->IsVideoReady());
}

void HuntersEnd::GoLobby2Button() {
  if (auto* adverts = avatar.GetScene().FindFirst<AdsVexolInPlayer>()) adverts->ShowAdbiniNow();
}

void HuntersEnd::GoPlayAgain2Button() {
  // The flag starts true and means the press is still available; the first press uses it up.
  if (!std::exchange(OncePlayAgain, false)) return;
  // Both ways out learn of it, whichever loads the next scene. The lobby's hand-over keys stay as they are.
  Scene& scene = avatar.GetScene();
  if (auto* exit = scene.FindFirst<ForExitorPlayAgain>()) exit->HeadForAnotherRoom();
  if (ManagGame* manager = ManagGame::Instance(scene)) manager->HeadForAnotherRoom();
  // Leaves by the same path as the lobby button, so the new destination must be set before this.
  GoLobby2Button();
}

void HuntersEnd::GoVideoShow2Button() {
  if (auto* adverts = avatar.GetScene().FindFirst<AdsVexolInPlayer>()) adverts->ShowVideoAdNow();
  // Hidden after one press, whether or not a video could be shown.
  VideoButtonForHunterMode->SetActive(false);
}

}  // namespace zd
