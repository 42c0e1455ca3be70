/*
 * Plays four people against bots through one continuous story: a wave lands, breaks into a
 * cottage, outlives the player who quits, kills one of those left, and loses a bot whose gun is
 * then picked up. Each step needs the state left by the one before, and the list of players
 * shrinks along the way from four to two. AwaitSparing keeps the others alive while a step is
 * awaited, so that the story does not end early through a stray death.
 */
#include "content/island/IslandLayout.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Home.h"
#include "harness/Royale.h"
#include "harness/Skirmish.h"
#include "playtest/Scenario.h"
#include "world/bots/TakeAI.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

// Being a set, it holds two bots of the same name once, so comparing its size with the number of
// tagged objects shows whether the names are unique.
std::set<std::string> BotNames(const Client& client) {
  std::set<std::string> names;
  for (const Object* bot : client.scene.Tagged(tags::kBot)) names.insert(bot->Name());
  return names;
}

/// The cottage nearest the island's middle, which the zone spares longest.
const IslandLayout::House& Hideout() {
  // Houses of other kinds count as 1e9 away, so the nearest cottage wins even if another kind of
  // building is closer.
  return *std::ranges::min_element(IslandLayout::Get().houses, {}, [](const IslandLayout::House& house) {
    return house.kind == BuildingKind::Cottage ? glm::distance(OnMap(house.spot.position), {1640, -300}) : 1e9f;
  });
}

bool IsAnyDoorOpen(const Client& client) {
  bool open = false;
  client.scene.ForEach<DoorScript>([&](const DoorScript& door) { open |= door.IsOpen; });
  return open;
}

/// Runs until the condition holds. Stage direction: meanwhile the players in `spared` are healed of every wound.
void AwaitSparing(Rig& rig, const std::vector<ScriptedPlayer*>& spared, std::string_view what,
                  const std::function<bool()>& condition) {
  rig.Await(
      what,
      [&] {
        // The condition is asked before the healing, so it still sees the wounds taken since the
        // last look.
        if (condition()) return true;
        for (ScriptedPlayer* player : spared) player->Avatar().Health = 1;
        return false;
      },
      240);
}

bool IsDown(const ScriptedPlayer* player) { return player->Avatar().Health <= 0; }

void FightBack(const Playtest& playtest, Rig& rig, ScriptedPlayer& fighter,
               const std::vector<ScriptedPlayer*>& spared) {
  Give(fighter, {"M416", "5.56mm", "5.56mm", "5.56mm", "5.56mm"});
  Press(rig, fighter, "Slot1");
  Scene& scene = fighter.client.scene;
  // A bot is taken only below a height of 100, so one still high in the air does not count.
  AwaitSparing(rig, spared, "a bot",
               [&] { return scene.FindWithTag(tags::kBot) && scene.FindWithTag(tags::kBot)->Position().y < 100; });
  const Handle<Object> bot = scene.FindWithTag(tags::kBot);
  const std::string name = bot->Name();
  // Whatever lies on the ground already is noted first, so that a change in the loot can be put
  // down to the bot's death.
  const std::set<std::string> before = DroppedLoot(fighter.client);
  fighter.Place(OnStreet(0), OnStreet(20));
  bool pictured = false;
  AwaitSparing(rig, spared, "the bot's death", [&] {
    // The handle turns false once the bot is gone from the fighter's scene, and nothing below may
    // then touch it.
    if (!bot) return true;
    // Stage direction: one that has strayed out of sight is brought back before him.
    Object& original = rig.Clients().front()->Get<Network>().FindView(bot->Get<NetworkView>().Id())->Self();
    // The bot is moved in the first client's scene, where it is found by its network id, and only
    // when it is more than 12 from the far point; nearer than that it moves as it likes.
    if (glm::distance(original.Position(), OnStreet(20)) > 12) original.SetPosition(OnStreet(20));
    fighter.AimAt(bot->Position() + kUp * 2.0f);
    // The exchange is reached only when the bot is hurt, and it returns the old flag, so the stage
    // is reported once, at the first wound seen.
    if (bot->Get<TakeAI>().Health < 1 && !std::exchange(pictured, true)) playtest.Stage(rig, "a bot fight");
    return DroppedLoot(fighter.client) != before;
  });
  fighter.Rest();
  rig.AwaitAll(
      "the same loot and no body",
      [&](Client& client) {
        return DroppedLoot(client) == DroppedLoot(fighter.client) && !BotNames(client).contains(name);
      },
      10);
  rig.Require(fighter.Avatar().results.numberKiller >= 1, "the kill to be his");

  bool taken = false;
  for (const std::string& loot : DroppedLoot(fighter.client)) {
    const Object* item = scene.Find(loot);
    // Skips what lay there before the fight, what has gone in the meantime, and loot whose tag has
    // no gun number.
    if (before.contains(loot) || !item || !GunNumber(item->Tag())) continue;
    // The tag is copied and the item looked up again by name afterwards, because picking it up may
    // destroy the object.
    const std::string gun = item->Tag();
    fighter.Place(item->Position() - kUp * 1.5f);
    Press(rig, fighter, gun + "UI");
    // One like his own does not fill the second slot.
    taken = !scene.Find(loot) && std::ranges::count(fighter.Avatar().inventory.BagWharHave, GunNumber(gun)) > 0;
  }
  rig.Require(taken, "the bot's gun in his hands");
}

void PlayBots(const Playtest& playtest) {
  Rig rig(GameCatalog(), playtest.rigOptions);
  Royale match(rig, 4, "Solo", playtest.rigOptions.seed);
  std::vector<ScriptedPlayer*> players;
  for (Royale::Entrant& entrant : match.entrants) players.push_back(entrant.player);
  match.CallBots();
  match.Enter();
  players[0]->Place({1925, -15, 770}, Vec3{1925, -15, 700});
  match.Play(18);
  playtest.Stage(rig, "the waiting area");
  match.PlayUntilAboard();
  match.PlayUntilLanded();
  // The four stand in a row, 3 apart, at -4.5, -1.5, 1.5 and 4.5 in the cottage's own directions,
  // and face it.
  for (std::size_t i = 0; i < players.size(); ++i)
    players[i]->Place((Hideout().spot * Spot{{3.0f * i - 4.5f, 0.5f, -7.5f}}).position, Hideout().spot.position);

  // Four players and no bot: two come, or three.
  const Client& witness = players.back()->client;
  AwaitSparing(rig, players, "the first wave", [&] { return !BotNames(witness).empty(); });
  std::size_t wave = 0;
  // Watches for five seconds and keeps the largest number seen at once, so bots that arrive some
  // frames apart still count as one wave.
  for (int frame = 0; frame < 5 / Rig::kFrameSeconds; ++frame, rig.Step())
    wave = std::max(wave, players.front()->client.scene.Tagged(tags::kBot).size());
  rig.Require(wave == 2 || wave == 3, fmt::format("a wave of two or three, not {}", wave));
  // Equal sizes rule out a name used twice within one client, and equal sets show that the clients
  // agree on the names.
  rig.AwaitAll(
      "each bot under a name of its own",
      [&](Client& client) {
        return BotNames(client).size() == client.scene.Tagged(tags::kBot).size() &&
               BotNames(client) == BotNames(witness);
      },
      5);
  AwaitSparing(rig, players, "a bot at the door", [&] { return IsAnyDoorOpen(witness); });
  playtest.Stage(rig, "through the door");

  rig.Quit(players.front()->client);
  players.erase(players.begin());
  rig.Run(2);
  // Old wounds are healed first, so the next player to fall has been hurt after the first one
  // quit.
  for (ScriptedPlayer* player : players) player->Avatar().Health = 1;
  // Nobody is spared here, since healing would keep the awaited fall from happening.
  AwaitSparing(rig, {}, "a player shot down under the new master",
               [&] { return std::ranges::any_of(players, IsDown); });
  ScriptedPlayer& victim = **std::ranges::find_if(players, IsDown);
  // The victim must leave the list before the next wait, which would otherwise heal him. The
  // reference stays good, as it refers to the player and not to the list's element.
  std::erase(players, &victim);
  AwaitSparing(rig, players, "the death of the one who stands still",
               [&] { return victim.Avatar().results.IsGameEnd; });
  FightBack(playtest, rig, *players.front(), players);
}

const Scenario kBots{"bots", "Bots drop, break in, kill, outlast their master, and are killed and looted", 4, PlayBots,
                     Scenario::Cast::Fixed};

}  // namespace
}  // namespace zd
