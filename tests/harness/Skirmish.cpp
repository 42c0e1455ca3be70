/*
 * Brings a group of players through the start of a match to one street, then lets a test arm them,
 * aim them and list the loot on the ground. StartSkirmish drives the whole group through the same
 * stages in a fixed order: boarding, the door, the jump, the landing. It waits for the clients
 * between stages, because the later calls need avatars that have got that far.
 */
#include "harness/Skirmish.h"

#include "common/Keys.h"
#include "content/island/IslandLayout.h"
#include "match/zone/FxActiveBlueMap.h"
#include "player/AnPlayer.h"
#include "world/fixtures/LightItem.h"

namespace zd {

std::vector<ScriptedPlayer*> StartSkirmish(Rig& rig, int count, bool asSquad) {
  const auto players = GatherOnIsland(rig, count, [asSquad](Client& client) {
    client.prefs.Set(keys::ModeGame, asSquad ? "Squad" : "Solo");
    client.prefs.Set(keys::TimeCreateBotFloat, 3600.0f);
  });
  // Squads form in these seconds, and ammunition is shared out only from the seventh of an avatar's life.
  rig.Run(15);
  for (ScriptedPlayer* player : players) player->Avatar().startCount.CallAboard();
  // A zone that holds the street for minutes.
  constexpr int kCentralLayout = 4;
  players[0]->client.scene.FindFirst<FxActiveBlueMap>()->View().Send(calls::ActiveBlueZone, To::All, true,
                                                                     kCentralLayout);
  for (ScriptedPlayer* player : players) {
    rig.Await(
        "the aeroplane's door", [&] { return player->CanPress("JumpButton"); }, 60);
  }
  for (ScriptedPlayer* player : players) Press(rig, *player, "JumpButton");
  rig.AwaitAll(
      "the camera to catch up", [](Client& client) { return !client.scene.Find("CameraMoving"); }, 15);
  // Stands the players 8 apart on one line, at 0, 8, 16 and so on, facing the point at 100. A
  // fourteenth would stand at 104, past that point, and look back along the street.
  for (int i = 0; i < count; ++i) {
    players[i]->Avatar().AnimPlayer->rotX = 0;
    players[i]->Place(OnStreet(8.0f * i, 5), OnStreet(100, 5));
  }
  rig.AwaitAll(
      "the landing", [](Client& client) { return PlayerOf(client).Avatar().drop.StopSendYourClother; }, 30);
  rig.Run(10);  // Until the real map is back.
  for (ScriptedPlayer* player : players) Press(rig, *player, "AxeButton");
  return players;
}

Vec3 OnStreet(float along, float across) {
  constexpr int kMiddleHamlet = 9;
  // The offset is composed with the hamlet's own spot, so it is measured from there and not from
  // the world's origin.
  return (IslandLayout::Get().hamlets[kMiddleHamlet].spot * Spot{{along, 0, across}}).position;
}

void Give(ScriptedPlayer& player, std::initializer_list<const char*> tags) {
  for (const char* tag : tags) player.Avatar().inventory.TakeWeapon(tag, "Gift");
}

void TakeAim(Rig& rig, ScriptedPlayer& player, Vec3 point) {
  player.AimAt(point);
  rig.Await(
      "the crosshair on its mark", [&] { return player.IsOnTarget(); }, 10);
  rig.Run(1);
}

std::set<std::string> DroppedLoot(const Client& client) {
  std::set<std::string> names;
  client.scene.ForEach<LightItem>([&](const LightItem& item) {
    // An item that hangs under another object is left out.
    if (!item.Self().Parent()) names.insert(item.Self().Name());
  });
  return names;
}

}  // namespace zd
