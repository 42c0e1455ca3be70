/*
 * Runs a bot's life as steps that only go forward: copy, falling, landed, moving. The master's
 * Update drives the fall and then the behaviour, while timers started at landing handle zone
 * damage, announcements, knock-down and elimination. Health and name are streamed, but clothes,
 * weapon and step are not, so a client that becomes master begins with the fall, and Land decides
 * what has to be made up again.
 */
#include "world/bots/TakeAI.h"

#include "combat/HealthScale.h"
#include "combat/effects/FxMandid.h"
#include "combat/loot/LootRolls.h"
#include "common/Calls.h"
#include "common/Tags.h"
#include "common/Weapons.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/CenterPlayersInMatchScript.h"
#include "player/Stance.h"
#include "player/presentation/Mannequin.h"
#include "world/NameScript.h"
#include "world/WorldLink.h"
#include "world/fixtures/DoorScript.h"

namespace zd {
namespace {

/// The weapon numbers of the guns that bots carry.
constexpr std::array WeaponListNum{0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 14};
constexpr int kLastOutfit = 19;
constexpr float kFallAcceleration = 50;
constexpr float kLostBelow = -100;
constexpr float kZoneDamage = 0.02f;
/// An eliminated bot draws a number from 1 to the first; the second brings medicine.
constexpr int kMedicineDraws = 5, kMedicineDraw = 4;
/// How far from a roof or the sea it is set down on walkable ground.
constexpr float kFootholdReach = 150;

/// Players' network names end in a blank.
bool IsBorne(const std::string& name, const Component& asker) {
  bool borne = std::ranges::any_of(asker.GetClient().Get<Network>().Players(), [&](const RoomPlayer& player) {
    return player.nickname == name || player.nickname == name + " ";
  });
  asker.GetScene().ForEach<TakeAI>([&](const TakeAI& bot) { borne |= bot.NameObject == name; });
  return borne;
}

// Draws from the scene's names that nobody bears. When none is left, or the scene has no list, it
// tries numbered names until one is free.
std::string FreeName(const Component& bot) {
  Random& random = bot.GetClient().random;
  std::vector<std::string> names;
  if (const auto* pool = bot.GetScene().FindFirst<NameScript>()) names = pool->FetchNames;
  std::erase_if(names, [&](const std::string& name) { return name.empty() || IsBorne(name, bot); });
  if (!names.empty()) return random.Pick(names);
  for (;;) {
    if (std::string name = fmt::format("Player{}", random.Int(199, 949999)); !IsBorne(name, bot)) return name;
  }
}

}  // namespace

void TakeAI::Awake() {
  animator = Self().Get<Animator>();
  fxManeger = FxMandid::OfScene(GetScene());
  fx = Self().Find<FxMandid>();
  // Kept because the master may change later: it decides whether this client rolls name, clothes
  // and weapon at the start, and whether Land treats the bot as taken over.
  bornHere_ = Net().IsMasterClient();
  View().Stream(*this, [this](StateStream& stream) {
    stream.Sync(Health);
    stream.Sync(NameObject);
  });
  View().On(calls::TakeDamageAI, *this, &TakeAI::Hurt);
  View().On(calls::NameKiller, *this, [](const std::string&) {});
  View().On(calls::DestoryProp, *this,
            [this](const std::string&, const std::string& kind) { EndBotLife |= kind == "Bot"; });
}

void TakeAI::Start() {
  GetScene().FindFirst<CenterPlayersInMatchScript>()->AddNewPlayer(Self());
  // The agent stays off while the character controller moves the bot down; Goooo turns it on.
  Self().Get<NavAgent>().SetEnabled(false);
  animator->SetInteger("State", AnimationState::kArmed);
  // It is outside the zone until it has entered it.
  IsOutBlueZone = GetScene().FindWithTag(tags::kZone) != nullptr;
  // The streamed name may arrive after Start, so it is copied to the object again and again.
  timers.Every(0, 4, "Namesend", [this] {
    if (!NameObject.empty()) Self().SetName(NameObject);
  });
  if (bornHere_) BeBorn();
}

void TakeAI::BeBorn() {
  NameObject = FreeName(*this);
  RandomClothes = GetClient().random.Int(0, kLastOutfit);
  NumberRandomWeapon = GetClient().random.Int(0, WeaponListNum.size() - 1);
  behaviour_.FindEnemyPleaseFirst();
}

void TakeAI::Update() {
  behaviour_.CoolDown();
  if (EndBotLife || !Net().IsMasterClient()) return;
  // Copy counts as not yet fallen, so a client that has just become master drops its copy from
  // where it is until it touches ground, and that leads to Land.
  if (life_ <= Life::Falling) Fall();
  if (life_ == Life::Moving && !IamDeadBot && GetClient().clock.frameCount % 5 == 0) behaviour_.Step();
}

void TakeAI::Fall() {
  life_ = Life::Falling;
  auto& controller = Self().Get<CharacterController>();
  // Speed grows by 50 a second and the move is scaled by the frame time again, so one second of
  // falling covers about 25 units.
  fallSpeed_ += kFallAcceleration * DeltaTime();
  controller.Move(-kUp * fallSpeed_ * DeltaTime());
  if (controller.IsGrounded()) return Land();
  if (Self().Position().y < kLostBelow) Remove();
}

void TakeAI::Land() {
  life_ = Life::Landed;
  timers.Every(2, 3, "Every5SecBot", [this] { Every5SecBot(); });
  timers.Every(1, 1, "Every1sECForDeath", [this] { Every1sECForDeath(); });
  // One that is taken over keeps the looks that it has, unless its first master left before showing any.
  if (!bornHere_ && !NameObject.empty() && Self().FindInChildren<Mannequin>()->Worn()) {
    // Ten is past the limit in Every5SecBot, so this client does not send its own unrolled clothes
    // and weapon over the looks already shown.
    announcements_ = 10;
    Goooo();
    // One that was already down must not get a second in which to run and shoot.
    return Every1sECForDeath();
  }
  if (NameObject.empty()) NameObject = FreeName(*this);
  timers.After(0.5f, "SetClothesAndNameObject", [this] { SetClothesAndNameObject(); });
  timers.After(1, "Goooo", [this] { Goooo(); });
}

void TakeAI::Goooo() {
  life_ = Life::Moving;
  auto& agent = Self().Get<NavAgent>();
  agent.SetEnabled(true);
  auto* surface = GetScene().FindFirst<NavSurface>();
  if (!surface) return;
  Vec3 ground = Self().Position();
  // The search starts from terrain height, so a bot on a roof can be put on walkable ground near
  // the foot of it. Without a foothold in reach it stays where it landed.
  ground.y = GetClient().Get<Physics>().TerrainHeight(ground).value_or(ground.y);
  if (const auto foothold = surface->Nearest(ground, kFootholdReach)) agent.Warp(*foothold);
}

void TakeAI::SetClothesAndNameObject() {
  if (IamDeadBot) return;
  View().Send(calls::ChangeClothees, To::All, View().Id(), RandomClothes, ClothesMode::kOutfit);
  ShowWeapon();
}

// The number of choices must be 1 to 12. The result is an index, not a weapon number: with 7
// choices the highest index is 6, which ShowWeapon sends as 8.
void TakeAI::DrawWeapon(int choices) { NumberRandomWeapon = GetClient().random.Int(0, choices - 1); }

void TakeAI::ShowWeapon() {
  View().Send(calls::SwitchWeaponHand, To::All, View().Id(), WeaponListNum[NumberRandomWeapon]);
}

void TakeAI::Hurt(float amount) {
  Health = HealthAfterHit(Health, amount);
  animator->SetBool("TakeHit", true);
}

void TakeAI::RpgOrGrendleDamage(float amount, float /*direction*/) {
  if (Net().IsMasterClient()) Hurt(amount);
}

void TakeAI::Every5SecBot() {
  if (IsOutBlueZone) Health = HealthAfterHit(Health, kZoneDamage);
  // True on the first two runs, 2 and 5 seconds after landing, so a new bot's looks go out three
  // times, counting the timer in Land.
  if (announcements_++ <= 1) SetClothesAndNameObject();
}

// The first run that finds no health left knocks the bot down, once. A later run, at least two
// seconds on, ends it if its health then counts as eliminated.
void TakeAI::Every1sECForDeath() {
  if (Health <= 0 && !std::exchange(IamDeadBot, true)) {
    View().Send(calls::ChangeClothees, To::All, View().Id(), 0, ClothesMode::kKnockedDown);
    timers.After(2, "CanDeadBotTrue", [this] { candeadBot = true; });
    behaviour_.Stop();
    animator->SetTrigger("Death");
    animator->SetFloat("Speed_f", 0);
  }
  if (VitalityOf(Health) != Vitality::Eliminated || !candeadBot || EndBotLife) return;
  // Raises EndBotLife, so the next run stops at the check above and the loot drops once.
  Remove();
  View().Send(calls::ChangeClothees, To::All, View().Id(), 0, ClothesMode::kEliminated);
  DropLoot();
}

void TakeAI::Remove() {
  if (!std::exchange(EndBotLife, true)) View().Send(calls::DestoryProp, To::All, NameObject, "Bot");
}

Belongings TakeAI::Carried(int weapon, Random& random) {
  return {.guns = {weapon}, .medicine = random.Int(1, kMedicineDraws) == kMedicineDraw};
}

void TakeAI::DropLoot() {
  Random& random = GetClient().random;
  SendLoot(View(), RollDeathDrop(random, Carried(WeaponListNum[NumberRandomWeapon], random)), Self().Position());
}

// Each copy follows the zone, so one that takes over already knows whether it is outside.
void TakeAI::OnTriggerEnter(Object& other) {
  if (other.Tag() == tags::kZone) {
    IsOutBlueZone = false;
    behaviour_.CrossZoneEdge(true);
  }
  const auto* door = other.Find<DoorScript>();
  if (door && !door->GetStateDoor() && Net().IsMasterClient()) Self().Get<WorldLink>().DoorIsChange(other.Name());
}

void TakeAI::OnTriggerExit(Object& other) {
  if (other.Tag() != tags::kZone) return;
  IsOutBlueZone = true;
  behaviour_.CrossZoneEdge(false);
}

}  // namespace zd
