/*
 * Plays the hunting mode with scripted players: it brings them to the lobby, checks how they are
 * dealt to teams, waits for rounds and wins them by shooting. Teams are read from each avatar's
 * squad TagNumber, so rounds can be won only after Enter has seen everyone dealt. Opponents are
 * shot one at a time, each being gone from all clients before the next is placed.
 */
#include "harness/Hunt.h"

#include "common/Keys.h"

namespace zd {
namespace {

int TeamOf(const ScriptedPlayer* player) { return player->Avatar().squad.TagNumber; }

void Shoot(Rig& rig, const std::vector<ScriptedPlayer*>& players, ScriptedPlayer& hunter, ScriptedPlayer& prey) {
  // Behind the start areas there is a clear lane along each end wall.
  const Vec3 lane = hunter.Avatar().huntersStart.FinalMapChoosen == 1 ? Vec3(-10, 0.95f, -45) : Vec3(300, 0.95f, 323);
  const Vec3 mark = lane + kRight * 14.0f;
  // Comes before both are placed, since a hunter without a drawn gun cannot shoot. For the next
  // prey it passes at once if the gun is still out.
  rig.Await(
      "the hunter's turn", [&] { return hunter.Avatar().inventory.DrawnGun().has_value(); }, 70);
  hunter.Place(lane, mark);
  prey.Place(mark);
  hunter.AimAt(mark + kUp * 2.5f);
  rig.Await(
      "the prey to fall", [&] { return prey.Avatar().Health <= 0; }, 80);
  hunter.Rest();
  rig.Await(
      "the prey to be carried off", [&] { return prey.Position().x < -2000; }, 5);
  // Until his copy has gone too, the next prey would be placed inside his body, and would step aside out of the aim.
  rig.Await(
      "the prey to be carried off on every client",
      [&] {
        // The prey's own client is skipped, and a client that has no copy of him counts as done.
        return std::ranges::all_of(players, [&](const ScriptedPlayer* player) {
          const PlayerSettingScriptNow* copy = player == &prey ? nullptr : player->CopyOf(prey);
          return !copy || copy->Self().Position().x < -2000;
        });
      },
      2);
}

}  // namespace

Hunt::Hunt(Rig& on, int count) : rig(on) {
  rig.Web().Config().playersToStart = 2;
  // Players enter one after another, so each adds 12 seconds: four of them make 10 + 48 = 58.
  rig.Web().Config().startCountSeconds = 10 + 12 * count;
  for (int i = 0; i < count; ++i) {
    const auto dress = [i](Client& client) { client.prefs.Set(keys::PlayerCharacter, i * 3); };
    players.push_back(&EnterLobby(rig, fmt::format("Player{}", i + 1), dress));
  }
}

void Hunt::Enter(const std::function<void(Rig&, ScriptedPlayer&)>& setOut) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    setOut(rig, *players[i]);
    rig.Await(
        "a team", [&] { return players[i]->HasAvatar() && TeamOf(players[i]) > 0; }, 30);
    // Player1 must get team 1, Player2 team 2, Player3 team 1 again. Waiting for each one's team
    // before the next sets out keeps the order of arrival fixed.
    rig.Require(TeamOf(players[i]) == static_cast<int>(i % 2) + 1, "the teams to alternate");
  }
  AwaitAll("the vote", 200, [](ScriptedPlayer& player) { return player.client.scene.Find("VoteUI") != nullptr; });
}

void Hunt::AwaitAll(std::string_view what, double timeoutSeconds,
                    const std::function<bool(ScriptedPlayer&)>& condition) {
  rig.Await(
      what, [&] { return std::ranges::all_of(players, [&](ScriptedPlayer* player) { return condition(*player); }); },
      timeoutSeconds);
}

void Hunt::AwaitRound(int round) {
  AwaitAll(fmt::format("round {}", round), 40, [&](ScriptedPlayer& player) {
    return player.Avatar().huntersRounds.Round() == round && player.Avatar().hud.JoyStickTool->IsActive();
  });
}

void Hunt::WinRound(int team) {
  // The first player of the team does all the shooting, and the team must have at least one. With
  // four players, WinRound(1) has players[0] shoot players[1] and then players[3].
  ScriptedPlayer& hunter = **std::ranges::find(players, team, TeamOf);
  for (ScriptedPlayer* prey : players) {
    if (TeamOf(prey) != team) Shoot(rig, players, hunter, *prey);
  }
}

}  // namespace zd
