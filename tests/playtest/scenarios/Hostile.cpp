#include <cfloat>
#include <climits>

#include "combat/Items.h"
#include "combat/effects/FxMandid.h"
#include "common/Calls.h"
#include "common/Scenes.h"
#include "common/WebReply.h"
#include "content/scenes/GameCatalog.h"
#include "harness/Hunt.h"
#include "harness/Party.h"
#include "harness/Royale.h"
#include "lobby/Launcher.h"
#include "match/StaFx.h"
#include "match/StateControlScript.h"
#include "match/zone/FxActiveBlueMap.h"
#include "match/zone/ManaBlue.h"
#include "player/presentation/ChangeClothesAndOther.h"
#include "player/presentation/ChangeWeaponHand.h"
#include "player/presentation/FireAndOtherEffect.h"
#include "player/presentation/Mannequin.h"
#include "playtest/Scenario.h"
#include "world/breakable/DamageTree.h"
#include "world/breakable/MasterWallScript.h"
#include "world/fixtures/DoorScript.h"
#include "world/fixtures/LightItem.h"

namespace zd {
namespace {

/// A room member who makes up calls. Half of his arguments are plausible, so that they get past the first check.
class Vandal {
 public:
  Vandal(Rig& rig, ScriptedPlayer& player, std::uint64_t seed) : rig_(rig), player_(player), random_(seed) {
#define CALL(name) Learn(calls::name);
#include "EveryCall.inc"
#undef CALL
  }

  /// Every call on every view. Damage comes last, so that the rest finds the victims alive.
  void Sweep() {
    LookAround();
    for (const bool deadly : {false, true}) {
      for (const Forgery& forgery : forgeries_) {
        if (forgery.name.starts_with("TakeDamage") != deadly) continue;
        for (int i = 0; i < kTriesOfEach; ++i) {
          for (const Handle<NetworkView>& view : views_) Send(forgery, view);
        }
      }
    }
  }

  /// Calls in no order, from places where no player can be.
  void Scatter() {
    for (int i = 0; i < kScatteredCalls; ++i) {
      if (i % 200 == 0) player_.Avatar().Self().SetPosition(Make<Vec3>());
      Send(random_.Pick(forgeries_), random_.Pick(views_));
    }
  }

 private:
  static constexpr int kTriesOfEach = 12;
  static constexpr int kScatteredCalls = 3000;
  static constexpr int kCallsPerFrame = 24;  // The relay drops a member who sends much more.

  struct Forgery {
    std::string_view name;
    std::function<void(NetworkView&)> send;
  };

  template <class... Args>
  void Learn(const Call<Args...>& call) {
    forgeries_.push_back(
        {call.name, [this, call](NetworkView& view) {
           if (random_.Chance(0.05f)) return view.Send(Call<>{call.name, From::AnyMember}, To::Others);
           if (random_.Chance(0.05f))
             return view.Send(Call<Vec3, Args...>{call.name, From::AnyMember}, To::Others, kUp, Args{}...);
           // Braces fix the order in which the arguments are drawn.
           std::apply([&](const Args&... args) { view.Send(call, To::Others, args...); }, std::tuple{Make<Args>()...});
         }});
  }

  void LookAround() {
    things_ = {"Forward", "Up", "Tree", "Wall", "Bot", "none"};
    for (int i = 0; i < 3; ++i) {
      const Item& item = AllItems()[random_.Int(0, AllItems().size() - 1)];
      things_.insert(things_.end(), {std::string(item.lootCode), std::string(item.tag)});
    }
    for (const char* word : {"", " ", "0", "-1", "99999999999", "{}%s%n", "<color=#", "</b><size=9999>", "سلمى\n"})
      words_.push_back(word);
    words_.push_back(std::string(200, 'W'));
    const Scene& scene = player_.client.scene;
    scene.ForEach<NetworkView>([&](NetworkView& view) {
      views_.push_back(&view);
      if (!IsSceneView(view.Id())) things_.push_back(view.Self().Name());
    });
    NoteOneOfEach<DoorScript, DamageTree, MasterWallScript, LightItem>();
  }

  template <class... Components>
  void NoteOneOfEach() {
    const auto note = [this](const Component* found) {
      if (found) things_.push_back(found->Self().Name());
    };
    (note(player_.client.scene.FindFirst<Components>()), ...);
  }

  void Send(const Forgery& forgery, const Handle<NetworkView>& view) {
    if (!view) return;
    aboutView_ = view->Id();
    forgery.send(*view);
    if (++sent_ % kCallsPerFrame == 0) rig_.Step();
  }

  template <class T>
  T Make() {
    const bool plausible = random_.Chance(0.5f);
    if constexpr (std::is_same_v<T, bool>) {
      return plausible;
    } else if constexpr (std::is_same_v<T, int>) {
      const std::array extremes{INT_MIN, -1, 0, 35, 36, 1000, INT_MAX, static_cast<int>(random_.Next())};
      // Calls about a character's look begin with its view's id.
      if (const int id = std::exchange(aboutView_, 0); id && plausible) return id;
      return random_.Chance(0.5f) ? random_.Int(0, 12) : random_.Pick(extremes);
    } else if constexpr (std::is_same_v<T, float>) {
      constexpr std::array kExtremes{0.0f, -1.0f, 1e-42f, 1e5f, -1e7f, 1e9f, -1e9f, FLT_MAX};
      return plausible ? random_.Float(-50, 2000) : random_.Pick(kExtremes);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return plausible ? random_.Pick(rig_.Clients())->scene.FindFirst<PlayerSettingScriptNow>()->Self().Position()
                       : Vec3{Make<float>(), Make<float>(), Make<float>()};
    } else {
      return random_.Pick(plausible ? things_ : words_);
    }
  }

  Rig& rig_;
  ScriptedPlayer& player_;
  Random random_;
  std::vector<Forgery> forgeries_;
  std::vector<Handle<NetworkView>> views_;
  std::vector<std::string> words_, things_;
  ViewId aboutView_ = 0;
  int sent_ = 0;
};

// What the forged calls below would put on a character. The weapon in hand also follows the animation of each copy,
// so that nothing but the forged gun there counts as a change.
constexpr int kForgedGun = 11, kForgedGunOnBack = 13, kForgedOutfit = 20, kForgedLevel = 99;

bool Shown(const Handle<Object>& object) { return object && object->IsActiveSelf(); }

/// What a client shows of every player and of the match: all that a call from a sender who may not make it could
/// change.
std::string Picture(Client& client) {
  std::string picture;
  client.scene.ForEach<PlayerSettingScriptNow>([&](PlayerSettingScriptNow& avatar) {
    const Object& who = avatar.Self();
    const auto& looks = who.Get<ChangeClothesAndOther>();
    const auto& gear = who.Get<ChangeWeaponHand>();
    std::vector<int> onBack;
    for (int number = 0; number < WeaponNumber::kCount; ++number) {
      if (gear.IsOnBack(number)) onBack.push_back(number);
    }
    picture += fmt::format(
        "{} {} level {}, outfit {} shown {} chicken {} light {} hook {}; forged gun in hand {} back {} bag {} helmet "
        "{} glider {} "
        "wings {} fire {}; counting {}\n",
        who.Name(), who.Tag(), looks.LevelPlayer, looks.body->Worn().value_or(-1), looks.body->Self().IsActiveSelf(),
        Shown(looks.Chicken), Shown(looks.SpotLight), Shown(looks.ZipLineMagnatic), gear.numberweapon == kForgedGun,
        fmt::join(onBack, ","), fmt::ptr(gear.bag->mesh.get()), fmt::ptr(gear.helmet->mesh.get()), Shown(gear.Glider),
        Shown(gear.WindFlyingObject), Shown(who.Get<FireAndOtherEffect>().FireFX), avatar.startCount.RealyStartCount);
    if (avatar.IsMine() && avatar.IsHuntersMode) {
      picture +=
          fmt::format("round {}, won {} to {}, ended {}, map {}, vote {}\n", avatar.huntersRounds.Round(),
                      avatar.huntersRounds.WinsOf(1), avatar.huntersRounds.WinsOf(2), avatar.huntersEnd.IsMatchEnd,
                      avatar.huntersStart.FinalMapChoosen, client.scene.Find("VoteUI") != nullptr);
    }
  });
  if (const auto* zone = client.scene.FindFirst<ManaBlue>()) {
    const Vec3 at = zone->Self().Position();
    picture += fmt::format("zone {} at {} {} {}\n", zone->YesActiveMap, at.x, at.y, at.z);
  }
  if (const auto* state = client.scene.FindFirst<StateControlScript>())
    picture += fmt::format("population falling {}\n", state->IsStartNagesPlayers);
  return picture;
}

/// Sends a call, and lets the room run now and then, so that the relay does not take the sender for a flood.
class Pacer {
 public:
  explicit Pacer(Rig& rig) : rig_(rig) {}
  template <class... Args>
  void Send(NetworkView& view, const Call<Args...>& call, const std::type_identity_t<Args>&... args) {
    view.Send(call, To::Others, args...);
    names_.insert(std::string(call.name));
    if (++sent_ % 24 == 0) rig_.Step();
  }
  const std::set<std::string>& Names() const { return names_; }

 private:
  Rig& rig_;
  std::set<std::string> names_;
  int sent_ = 0;
};

/// A member who is not the master makes every call about another player's looks, on his own view and on the other's,
/// and every call that only the master may make, each set to change what it touches. No one else may see a change.
void Usurp(Rig& rig, ScriptedPlayer& member) {
  Client& client = member.client;
  rig.Require(!client.Get<Network>().IsMasterClient(), "the usurper not to be the master");
  const auto pictures = [&] {
    std::map<Client*, std::string> taken;
    for (Client* other : rig.Clients()) {
      if (other != &client) taken[other] = Picture(*other);
    }
    return taken;
  };
  // A late copy shows its player as he is only once the owner has repeated his looks.
  auto before = pictures();
  for (int tries = 0; tries < 10; ++tries) {
    rig.Run(2);
    const auto now = pictures();
    if (now == before) break;
    before = now;
  }

  Pacer pacer(rig);
  PlayerSettingScriptNow& own = member.Avatar();
  std::vector<Handle<PlayerSettingScriptNow>> avatars;
  client.scene.ForEach<PlayerSettingScriptNow>([&](PlayerSettingScriptNow& avatar) { avatars.push_back(&avatar); });
  for (const Handle<PlayerSettingScriptNow>& victim : avatars) {
    if (!victim || victim.Get() == &own) continue;
    const ViewId id = victim->View().Id();
    const bool lit = Shown(victim->Self().Get<ChangeClothesAndOther>().SpotLight);
    for (NetworkView* view : {&own.View(), &victim->View()}) {
      pacer.Send(*view, calls::MyTAGHunter, id, 0, kForgedLevel);
      pacer.Send(*view, calls::MyTAG, id, -5);
      pacer.Send(*view, calls::ChangeClothees, id, kForgedOutfit, ClothesMode::kOutfit);
      pacer.Send(*view, calls::ChangeClothees, id, 0, ClothesMode::kEliminated);
      pacer.Send(*view, calls::SwitchWeaponHand, id, kForgedGun);
      pacer.Send(*view, calls::ActiveWeaponBag, id, kForgedGunOnBack);
      for (int gun = 0; gun < WeaponNumber::kGunCount; ++gun) pacer.Send(*view, calls::InActiveWeaponBag, id, gun);
      pacer.Send(*view, calls::ChangeWeaponStyle, id, 3);
      pacer.Send(*view, calls::ActiveBags, id, 2);
      pacer.Send(*view, calls::ActiveHelmets, id, 2);
      pacer.Send(*view, calls::ActiveGlider, id, 1);
      pacer.Send(*view, calls::HideWind, id);
      pacer.Send(*view, calls::FireEnd, id);
      pacer.Send(*view, calls::OneFire, id);
      pacer.Send(*view, calls::FireStart, id);
      pacer.Send(*view, calls::SpotLightSet, id, !lit);
    }
    if (own.IsHuntersMode) {
      pacer.Send(victim->View(), calls::startcountttHuntersMode, false);
    } else {
      pacer.Send(victim->View(), calls::startcounttt, false);
    }
  }
  const int team = own.squad.TagNumber;
  if (auto* relay = client.scene.FindFirst<StaFx>(); relay && own.IsHuntersMode) {
    pacer.Send(relay->View(), calls::StartVoteMap, true);
    pacer.Send(relay->View(), calls::GoGameRound2, true, team);
    pacer.Send(relay->View(), calls::GoGameRound3, true, team);
    pacer.Send(relay->View(), calls::GoGameEnd, true, team);
  }
  if (own.fxManeger && !own.IsHuntersMode)
    pacer.Send(own.fxManeger->View(), calls::StartNages, !own.SCS->IsStartNagesPlayers);
  if (auto* relay = client.scene.FindFirst<FxActiveBlueMap>())
    pacer.Send(relay->View(), calls::ActiveBlueZone, true, FxActiveBlueMap::kLayoutCount);

  rig.Run(3);
  for (const std::string& name : pacer.Names()) {
    rig.Require(rig.TimesLogged(fmt::format("Refused call \"{}\"", name)) >= static_cast<int>(before.size()),
                fmt::format("every other client to refuse {}", name));
  }
  for (const auto& [other, picture] : before) {
    if (Picture(*other) != picture) {
      throw RunFailure(
          fmt::format("a forged call changed what a client shows. Before:\n{}After:\n{}", picture, Picture(*other)));
    }
  }
}

/// The last player attacks; the others play on for a while, and must then be able to go home.
void Attack(const Playtest& test, Rig& rig, std::string_view moment) {
  test.Stage(rig, moment);
  rig.AllowErrors("Dropped call");
  rig.AllowErrors("Refused call");
  rig.AllowErrors(fmt::format("arrived for Player{}", rig.Clients().size()));
  rig.AllowErrors("cannot be sent");  // By the attacker, whom the scatter puts where no number reaches.
  Client& attacker = *rig.Clients().back();
  Usurp(rig, PlayerOf(attacker));
  Vandal vandal(rig, PlayerOf(attacker), test.rigOptions.seed);
  vandal.Sweep();
  vandal.Scatter();
  rig.Run(10);
  rig.AwaitAll(
      "everyone still in the room", [](Client& client) { return client.Get<Network>().InRoom(); }, 0);
  rig.Require(rig.TimesLogged("Dropped call") > 0, "the calls to arrive");
  rig.Quit(attacker);
  test.Stage(rig, "after the attack");
  for (Client* client : rig.Clients()) GoHome(rig, PlayerOf(*client));
}

void AttackRoyale(const Playtest& test, bool landed) {
  Rig rig(GameCatalog(), test.rigOptions);
  rig.Web().Config().startCountSeconds = 10;
  rig.Require(test.clients >= 2, "the scenario needs two clients");
  Royale match(rig, test.clients, landed ? "Squad" : "Solo", test.rigOptions.seed);
  match.Enter();
  if (landed) {
    match.PlayUntilLanded();
    const ScriptedPlayer& master = *match.entrants[0].player;
    master.Avatar().Net().InstantiateRoomObject(master.Avatar().botWaves.PlayerNotReal, master.Position() + kUp * 9.0f);
    rig.Run(3);
  } else {
    rig.AwaitAll(
        "every count to run",
        [](Client& client) {
          bool all = true;
          client.scene.ForEach<PlayerSettingScriptNow>(
              [&](PlayerSettingScriptNow& avatar) { all &= avatar.startCount.RealyStartCount; });
          return all;
        },
        20);
  }
  Attack(test, rig, landed ? "on the island" : "in the waiting area");
}

void AttackHunt(const Playtest& test, bool playing) {
  Rig rig(GameCatalog(), test.rigOptions);
  rig.Web().Config().startCountSeconds = 10 + 8 * test.clients;
  Hunt hunt{rig};
  // A room of Vorezod Ured takes fewer than one of battle royale.
  for (int i = 0; i < std::min(test.clients, Launcher::kVorezodUred.maxPlayers); ++i)
    hunt.players.push_back(&EnterLobby(rig, fmt::format("Player{}", i + 1)));
  hunt.Enter([](Rig& rig, ScriptedPlayer& player) { PressStart(rig, player, "VorezodUred"); });
  if (playing) hunt.AwaitRound(1);
  Attack(test, rig, playing ? "in a round" : "during the vote");
}

/// Spoils a reply, mostly in ways that keep enough of its form for a reader to believe it.
void Spoil(Random& random, web::Response& response) {
  constexpr std::array kFields{"",    "0",   "-1", "36", "2147483647",   "-2147483648", "99999999999", "1e38",
                               "nan", "inf", "❂❂", "✢✢", "\xff\xfe\xc3", "<color=#",    "Player1",     "{}%s"};
  std::string& text = response.text;
  switch (random.Int(0, 9)) {
    case 0: response.status = random.Int(100, 599); break;
    case 1: text.resize(random.Int(0, text.size())); break;
    case 2:
      text.resize(random.Int(0, 3000));
      for (char& byte : text) byte = static_cast<char>(random.Next());
      break;
    case 3:
      text.clear();
      for (int i = random.Int(0, 200); i > 0; --i)
        text.append(random.Pick(kFields)).append(random.Chance(0.3f) ? web::kRecordMark : web::kFieldMark);
      break;
    case 4: {
      constexpr std::array kWords{web::kNobody, web::kError,     web::kFull,     web::kNo,
                                  web::kNoSign, web::kIAmMaster, web::kDoubltic, web::kSuccess};
      text = random.Pick(kWords);
      break;
    }
    case 5:
    case 6:
    case 7:
      for (const std::string_view mark : {web::kFieldMark, web::kRecordMark}) {
        std::vector<std::string> fields = SplitAt(text, mark);
        if (fields.size() > 1) random.Pick(fields) = random.Pick(kFields);
        text = fmt::format("{}", fmt::join(fields, mark));
      }
      break;
    default:  // The truth now and then takes a client on to its next question.
      break;
  }
}

/// Players press what they can while the web server babbles. Once it is well again, a restart must bring them home.
void AttackFromTheWeb(const Playtest& test) {
  constexpr std::array kControls{"OpenFriends", "ShowRequests", "ShowFriends", "ButtonAccept", "ButtonJoin",
                                 "AcceptReq",   "MoreOption",   "OpenChat",    "TouchPlayer2", "AddFriendOb",
                                 "JoinLobbyOb", "Profile",      "Close",       "Start",        "BattleRoyale"};
  Rig rig(GameCatalog(), test.rigOptions);
  Random random(test.rigOptions.seed);
  rig.AllowErrors("The download failed");
  EnterLobby(rig, "Player1");
  test.Stage(rig, "the web server answers garbage");
  rig.Web().tamper = [&](std::string_view, web::Response& response) { Spoil(random, response); };
  for (int i = 2; i <= 5; ++i) AddPlayer(rig, fmt::format("Player{}", i)).LoadScene(scenes::kLobby);
  rig.AddClient().LoadScene(scenes::kStart);
  for (int beat = 0; beat < 600; ++beat) {
    for (Client* client : rig.Clients()) {
      const std::string_view control = random.Pick(kControls);
      const bool tooEarly = control == "BattleRoyale" && beat < 300;
      if (!tooEarly && PlayerOf(*client).CanPress(control)) PlayerOf(*client).Tap(control);
    }
    rig.Run(0.2);
  }
  test.Stage(rig, "the web server is well again");
  rig.Web().tamper = nullptr;
  Client& newcomer = rig.Relaunch(*rig.Clients().back());
  Press(rig, PlayerOf(newcomer), "Nickname");
  rig.Quit(newcomer);
  for (Client* client : std::vector(rig.Clients())) AwaitHome(rig, PlayerOf(rig.Relaunch(*client)));
}

/// A hotel's network answers every request with its login page. Nothing of that may be kept for good.
void AttackFromALoginPage(const Playtest& test) {
  Rig rig(GameCatalog(), test.rigOptions);
  ScriptedPlayer& guest = EnterLobby(rig, "Guest");
  rig.Web().tamper = [](std::string_view, web::Response& response) { response.text = "<html>Please log in</html>"; };
  rig.Run(20);
  rig.Web().tamper = nullptr;
  ScriptedPlayer& host = EnterLobby(rig, "Host");
  rig.Run(10);
  AddByName(rig, guest, "Host");
  for (const char* control : {"OpenFriends", "ShowRequests", "ButtonAccept"}) Press(rig, host, control);
  test.Stage(rig, "a friend request after the login page");
}

void PlayHostile(const Playtest& test) {
  for (const bool later : {false, true}) {
    AttackRoyale(test, later);
    AttackHunt(test, later);
  }
  AttackFromTheWeb(test);
  AttackFromALoginPage(test);
}

const Scenario kHostile{"hostile", "A member sends every call with bad arguments, and the web server answers garbage",
                        3, PlayHostile};

}  // namespace
}  // namespace zd
