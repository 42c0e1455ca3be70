/*
 * Sends random guests through matches of one mode, upsets them twelve times, and fails if someone
 * has not come home in time. Play lets the first guests in and causes the upsets; Run moves the
 * clock in beats, and on each beat Act does one small thing for each guest before those who are
 * done are sent away. The flags in Guest carry his progress between beats: he has to have set out
 * before a lobby counts as home.
 */
#include "common/Calls.h"
#include "common/Keys.h"
#include "common/Scenes.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "platform/ui/Ui.h"
#include "player/PlayerSettingScriptNow.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

constexpr double kBeat = 0.5;
constexpr int kUpsets = 12;
/// Longer than the zone takes to close.
constexpr double kLongestMatchSeconds = 1200;

/// Players of one mode who come and go. Each wants one match, and goes home when he has its result.
class Churn {
 public:
  Churn(const Playtest& test, const char* mode)
      : test_(test), mode_(mode), rig_(GameCatalog(), test.rigOptions), random_(test.rigOptions.seed) {
    // One draw settles solo or squad for the whole run, and since it comes from the run's seed,
    // the same seed makes the same choice.
    squads_ = random_.Chance(0.5f);
  }

  void Play() {
    for (int i = 0; i < test_.clients; ++i) {
      Join();
      Run(random_.Float(0, 6));
    }
    // The first eight upsets follow gaps of up to 14 seconds, the last four gaps of up to 60.
    for (int i = 0; i < kUpsets; ++i) {
      // Most of what can go wrong is near the start of a match.
      Run(random_.Float(0, i < kUpsets * 2 / 3 ? 14 : 60));
      Upset();
    }
    // With the upsets over, the remaining guests have until the deadline to finish. After it, the
    // first one left is named together with his scene and the texts on his screen, which tells
    // where he got stuck.
    for (const double deadline = rig_.Now() + kLongestMatchSeconds; !guests_.empty(); Run(kBeat)) {
      if (rig_.Now() < deadline) continue;
      Client& stuck = guests_[0].player->client;
      rig_.Require(false, fmt::format("{} is stuck in {}. His screen reads: {}", NameOf(guests_[0]), stuck.scene.Name(),
                                      fmt::join(stuck.Get<Ui>().VisibleTexts(), " | ")));
    }
    test_.Stage(rig_, fmt::format("{}: everyone is home, {} with a result", mode_, results_));
  }

 private:
  struct Guest {
    ScriptedPlayer* player;
    bool setOut = false, leaving = false, hasResult = false;
  };

  static std::string NameOf(const Guest& guest) { return guest.player->client.prefs.Get(keys::PlayerName); }
  static bool IsMaster(const Guest& guest) { return guest.player->client.Get<Network>().IsMasterClient(); }

  void Join() {
    Client& client = AddPlayer(rig_, fmt::format("Player{}", ++joined_));
    client.LoadScene(scenes::kLobby);
    guests_.push_back({&PlayerOf(client)});
    test_.Stage(rig_, NameOf(guests_.back()) + " joins");
  }

  void Upset() {
    // Two guests or fewer always get company, so an upset never empties the game. Above that, four
    // in ten upsets are a newcomer.
    if (guests_.size() <= 2 || random_.Chance(0.4f)) return Join();
    auto guest = std::ranges::find_if(guests_, IsMaster);
    // Masters are preferred, as the room has to pass to someone else when one goes: with five
    // guests and one master, he is picked with a chance of 0.5 + 0.5 / 5 = 0.6.
    if (guest == guests_.end() || random_.Chance(0.5f)) guest = guests_.begin() + random_.Int(0, guests_.size() - 1);
    constexpr std::array kWays{"leaves by the menu", "loses his network", "quits", "drops"};
    const int way = random_.Int(0, kWays.size() - 1);
    test_.Stage(rig_, fmt::format("{}{} {}", NameOf(*guest), IsMaster(*guest) ? ", a master," : "", kWays[way]));
    Client& client = guest->player->client;
    if (way == 0) {
      guest->leaving = true;
    } else if (way == 1) {
      // Without a network he may never reach a match, so he counts as having set out already, and
      // the lobby is enough to send him home.
      guest->setOut = true;
      rig_.Unplug(client);
    } else {
      way == 2 ? rig_.Quit(client) : rig_.Drop(client);
      // His client has left the rig, so the entry with its pointer must go before the next beat.
      guests_.erase(guest);
    }
  }

  void Run(double seconds) {
    // The last beat is cut short: 1.2 seconds run as 0.5, 0.5 and 0.2.
    for (; seconds > 0; seconds -= kBeat) {
      for (Guest& guest : guests_) Act(guest);
      std::erase_if(guests_, [&](const Guest& guest) {
        // A newcomer is in the lobby too, and without the first test he would be sent away before
        // he had played.
        if (!guest.setOut || guest.player->client.scene.Index() != scenes::kLobby) return false;
        results_ += guest.hasResult;
        rig_.Quit(guest.player->client);
        return true;
      });
      rig_.Run(std::min(seconds, kBeat));
    }
  }

  void Act(Guest& guest) {
    ScriptedPlayer& player = *guest.player;
    // Up to the lobby he makes one tap a beat, on the mode's button if it can be pressed and
    // otherwise on Start. A wish to leave is not looked at here, so such a guest still sets out
    // first.
    if (player.client.scene.Index() <= scenes::kLobby) {
      player.client.prefs.Set(keys::ModeGame, squads_ ? "Squad" : "Solo");
      for (const char* control : {mode_, "Start"}) {
        if (player.CanPress(control)) return player.Tap(control);
      }
      return;
    }
    guest.setOut = true;
    // Once true it stays true, even after the button has vanished with the results screen, so the
    // result is still counted in the lobby.
    guest.hasResult |= player.CanPress("LobbyButton") || player.CanPress("Buttonilobby");
    if (guest.hasResult || guest.leaving) return HeadHome(player);
    // A chance of 0.03 on each half-second beat means about one action in 17 seconds, which
    // spreads out the jumps and the hits.
    if (!player.HasAvatar() || !random_.Chance(0.03f)) return;
    if (player.Avatar().drop.IminPlane && player.CanPress("JumpButton")) player.Tap("JumpButton");
    if (player.Avatar().IsHuntersMode) Hunt(player);
  }

  /// Stage direction, since a round has no time limit: a hunter hits an opponent, wherever he is.
  void Hunt(ScriptedPlayer& hunter) {
    const PlayerSettingScriptNow& avatar = hunter.Avatar();
    if (!avatar.huntersRounds.IsSlasher) return;
    const ScriptedPlayer& prey = *random_.Pick(guests_).player;
    // The pick may be the hunter himself or one of his own side; both share his tag number, and
    // the beat then passes without a hit.
    if (!prey.HasAvatar() || prey.Avatar().squad.TagNumber == avatar.squad.TagNumber) return;
    if (auto* copy = hunter.CopyOf(prey)) copy->View().Send(calls::TakeDamage, To::All, 100.0f, 0.0f);
  }

  const Playtest& test_;
  const char* mode_;
  Rig rig_;
  Random random_;
  std::vector<Guest> guests_;
  bool squads_ = false;
  int joined_ = 0, results_ = 0;
};

void PlayChurn(const Playtest& test) {
  // Each mode gets a Churn of its own, and so a new rig and random numbers that start again from
  // the same seed.
  for (const char* mode : {"VorezodUred", "BattleRoyale"}) Churn(test, mode).Play();
}

const Scenario kChurn{"churn", "Players join, quit and drop at random in both modes, and nobody is left stuck", 5,
                      PlayChurn};

}  // namespace
}  // namespace zd
