/*
 * Runs the bots of the second map, their companions and outfits, and finds or makes a room for
 * them. Each copy of a fighting bot counts down its own timers, but the owner's copy alone draws
 * the team and casts the shots; the streamed tag and flags carry the outcome to the others. Once
 * the team is known, every frame steers towards one target point, which following an enemy keeps
 * up to date. A shot starts a pause, and the cool-down ends it. The companions run through a
 * simpler cycle of their own with no stream.
 */
#include "prototypes/TeamAI.h"

#include "combat/HealthScale.h"
#include "combat/effects/EfBlood.h"
#include "common/Calls.h"
#include "match/TeamNumber.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Physics.h"
#include "world/Showing.h"

namespace zd {
namespace {

constexpr float kWalking = 0.6f;
constexpr float kShotDamage = 0.3f;
constexpr float kRangedDistance = 30, kCloseDistance = 5;
constexpr float kModeSeconds = 60;
constexpr Bounds kSpawnAreas[] = {{{-228.16f, 0, -92.5f}, {-201.93f, 0, -87}},
                                  {{-227.01f, 0, 142.42f}, {-200.65f, 0, 145.6f}}};
// Serves both as the filter of the random join and as a property of the room made when that fails,
// so that later searches find the room.
const RoomProperty kMap2{"map", 2};

/// The values of "WeaponType_int".
enum Wielded { kNothing = 0, kShotgun = 4, kBlade = 12 };

// Draws from a cube until the point falls inside the unit ball, which favours no direction; about
// every second draw passes. For example (0.9, 0.9, 0.9) has length 1.56 and is drawn again, while
// (0.3, 0, 0.4) gives (120, 0, 160).
Vec3 PointNearOrigin(Random& random) {
  constexpr float kRadius = 400;
  for (;;) {
    const Vec3 point{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    if (glm::length(point) <= 1) return point * kRadius;
  }
}

}  // namespace

void NavPathForMap2Slashers::Awake() {
  View().Stream(*this, [this](StateStream& stream) {
    stream.Sync(Tag);
    stream.Sync(Health);
    stream.Sync(FireFxBoolActive);
    stream.Sync(shotgunActive1);
  });
}

void NavPathForMap2Slashers::Start() {
  // Gives Act() somewhere to walk until FollowEnemy() takes over, which is not before the first
  // target countdown of ten seconds has ended.
  whatistarget = PointNearOrigin(GetClient().random);
  animator = Self().Get<Animator>();
  animator->SetFloat("Speed_f", 0);
  if (!weapon) GetClient().log.Error("<Color=Red><a>Missing</a></Color> shotgun weapon Reference.");
}

void NavPathForMap2Slashers::Update() {
  // Health stays at or below 0 in later frames; the exchange lets the death run only once.
  if (Health <= 0 && !std::exchange(dead_, true)) {
    animator->SetTrigger("Death_b");
    agentt->Stop();
    ME->Destroy(5);
  }
  // Applied in every frame because the tag of a copy that is not the owner's arrives through the
  // stream at no fixed moment. Until then it is empty and the object keeps the tag it has.
  if (!Tag.empty()) Self().SetTag(Tag);
  StepStart();
  if (team1orteam2 != 0) Act();
  if (startSetTarger) FollowEnemy();
  if (time_Change_TargetEnimes.Advance(DeltaTime()) <= 0) {
    time_Change_TargetEnimes.seconds = GetClient().random.Int(15, 29);
    startSetTarger = maySearchAgain_ = true;
    DrawEnemy();
  }
  // Runs only after a shot, so the pause does not pass while the bot is ready and merely out of
  // reach.
  if (!canShoot) CoolDown();
  SetActive(FireFX, FireFxBoolActive);
  SetActive(weapon, shotgunActive1);
}

// One countdown of five seconds drives two stages: the team is set with two seconds left, the
// placing and the first search follow at zero. The gap gives the tags time to spread before
// FindEnemies() looks for them.
void NavPathForMap2Slashers::StepStart() {
  Random& random = GetClient().random;
  const int secondsLeft = time_startMove.Advance(DeltaTime());
  if (secondsLeft <= 2 && team1orteam2 == 0) {
    // The owner draws the team; the other copies take it from the streamed tag, so that all hunt the same team.
    if (View().IsMine()) {
      team1orteam2 = random.Int(1, 2);
      Tag = fmt::format("Team{}", team1orteam2);
    } else {
      // A tag that has not arrived yet gives 0, and the condition above then tries again in the
      // next frame.
      team1orteam2 = Tag == "Team1" ? 1 : Tag == "Team2" ? 2 : 0;
    }
    SlasherMode = team1orteam2 == 2;
  }
  // The order matters: placed_ is set only once the time is up and the team is known. A late tag
  // thus delays the placing instead of skipping it, and the index below never becomes -1.
  if (secondsLeft > 0 || team1orteam2 == 0 || std::exchange(placed_, true)) return;
  FindEnemies();
  const Bounds& area = kSpawnAreas[team1orteam2 - 1];
  Self().SetPosition({random.Float(area.min.x, area.max.x), 0, random.Float(area.min.z, area.max.z)});
  if (team1orteam2 == 2) Self().Rotate({0, 180, 0});
}

void NavPathForMap2Slashers::Act() {
  const bool inReach =
      glm::distance(Self().Position(), whatistarget) <= (SlasherMode ? kRangedDistance : kCloseDistance);
  // Kept before Shoot() clears canShoot, so that the animation and the shot follow the same
  // decision. At a distance of 12, a ranged bot stands and shoots, while a close one walks on
  // until 5.
  const bool strikes = inReach && canShoot;
  agentt->SetDestination(whatistarget);
  inReach ? agentt->Stop() : agentt->Resume();
  Self().LookAt(whatistarget);
  shotgunActive1 = SlasherMode;
  animator->SetFloat("Speed_f", inReach ? 0 : kWalking);
  animator->SetInteger("WeaponType_int", SlasherMode ? kShotgun : strikes ? kBlade : kNothing);
  if (SlasherMode && inReach) animator->SetBool("Shoot_b", strikes);
  if (strikes) Shoot(SlasherMode ? range : kCloseDistance);
  if (time_slashers.Advance(DeltaTime()) > 0) return;
  time_slashers = {kModeSeconds};
  SlasherMode = !SlasherMode;
}

void NavPathForMap2Slashers::Shoot(float reach) {
  // Cleared ahead of the owner test, so that every copy goes through the pause and ends its
  // strike. A miss costs the pause as well.
  canShoot = false;
  // Only the owner's copy shoots: one from every copy would land each hit once for every client in the room. The
  // others learn of the flash from the stream.
  if (!View().IsMine()) return;
  const auto hit = GetClient().Get<Physics>().Raycast(PointFireShoot->Position(), PointFireShoot->Forward(), reach);
  if (!hit) return;
  FireFxBoolActive = true;
  const Object& victim = *hit->object;
  // Team mates share the tag and are spared, as is whatever has no FxDamage2 to take the call.
  if (victim.Tag() == Self().Tag() || !victim.Find<FxDamage2>()) return;
  victim.Get<NetworkView>().Send(calls::TakeDamagee, To::AllBuffered, kShotDamage,
                                 HitDirection(Self().Position(), victim));
}

// Without an enemy the last known point remains the target. The flag permits one search for each
// loss: if that finds nobody, the next waits until the target countdown in Update() sets it again,
// which spares a search of the scene in every frame.
void NavPathForMap2Slashers::FollowEnemy() {
  if (enemy_) {
    whatistarget = enemy_->Position();
    maySearchAgain_ = true;
  } else if (std::exchange(maySearchAgain_, false)) {
    FindEnemies();
    DrawEnemy();
  }
}

void NavPathForMap2Slashers::FindEnemies() {
  const std::vector<Object*> found = GetScene().FindAllWithTag(team1orteam2 == 1 ? "Team2" : "Team1");
  targetEnimes.assign(found.begin(), found.end());
}

void NavPathForMap2Slashers::DrawEnemy() {
  // Null if there is nobody to hunt, which FollowEnemy() treats like a lost enemy.
  enemy_ = targetEnimes.empty() ? nullptr : GetClient().random.Pick(targetEnimes);
}

void NavPathForMap2Slashers::CoolDown() {
  const int secondsLeft = timeNextShot.Advance(DeltaTime());
  if (secondsLeft <= 1) FireFxBoolActive = false;
  if (secondsLeft > 0) return;
  // This is the pause after the next shot, since the countdown stands still until canShoot is
  // cleared again. The very first pause lasts the two seconds set in the declaration.
  timeNextShot = {SlasherMode ? GetClient().random.Float(2, 10) : GetClient().random.Float(7, 15)};
  canShoot = true;
}

void NavPathForMap2NotSlashers::Start() {
  animator = Self().Get<Animator>();
  animator->SetInteger("WeaponType_int", kNothing);
  animator->SetFloat("Speed_f", 0);
  // Begins to run only after the start delay, because Update() returns early until then.
  time_death.seconds = GetClient().random.Int(30, 79);
}

void NavPathForMap2NotSlashers::Update() {
  // Once started_ is true, the start countdown is no longer advanced.
  started_ = started_ || time_startMove.Advance(DeltaTime()) <= 0;
  if (!started_) return;
  if (!stopped_) Wander();
  const int secondsLeft = time_death.Advance(DeltaTime());
  if (secondsLeft <= 1 && !std::exchange(stopped_, true)) {
    animator->SetFloat("Speed_f", 0);
    agentt->Stop();
  }
  if (secondsLeft <= 0 && aiplayernotslasher) aiplayernotslasher->Destroy();
}

void NavPathForMap2NotSlashers::Wander() {
  agentt->SetDestination(PointNearOrigin(GetClient().random));
  const int secondsLeft = time_slashers.Advance(DeltaTime());
  // For about the last second of an unarmed minute the bot stands still with the shotgun already
  // out; then the mode turns and it walks on armed.
  const bool drawing = secondsLeft <= 1 && !SlasherMode;
  animator->SetFloat("Speed_f", drawing ? 0 : kWalking);
  animator->SetInteger("WeaponType_int", SlasherMode || drawing ? kShotgun : kNothing);
  weapon->SetActive(SlasherMode || drawing);
  if (secondsLeft > 0) return;
  time_slashers = {kModeSeconds};
  SlasherMode = !SlasherMode;
}

void AIManagerMap2Slashers::Awake() {
  View().Stream(*this, [this](StateStream& stream) { stream.Sync(numClothe); });
}

void AIManagerMap2Slashers::Start() {
  DrawOutfit();
  ShowOutfit();
}

void AIManagerMap2Slashers::DrawOutfit() {
  if (selectorArr.empty()) return GetClient().log.Error("<Color=Red><a>Missing</a></Color> selectorArr.");
  numClothe = GetClient().random.Int(1, 29);
}

void AIManagerMap2Slashers::ShowOutfit() {
  // The number may come from the stream, so it is checked against the length of this copy's own
  // list.
  if (numClothe >= 0 && numClothe < std::ssize(selectorArr)) SetActive(selectorArr[numClothe], true);
}

void PlayerManagerAI::Start() {
  // The owner's copy draws the team for all; a draw on every copy would give one picker as many teams as clients.
  if (View().IsMine() && Self().Get<TeamNumber>().teamID() == 0)
    View().Send(calls::SetTeamID, To::AllBuffered, GetClient().random.Int(1, 2));
  DrawOutfit();
}

void PlayerManagerAI::Update() {
  // The first showing waits half a second instead of happening in Start(), so that a streamed
  // number can replace the one drawn on this copy.
  if (soso.Advance(DeltaTime()) > 0) return;
  soso = {10};
  ShowOutfit();
  if (!selectorArr.empty()) SetActive(weaponAI, true);
}

void SearchOrCreateSlasher::Start() {
  // Has to precede the join, whose failure is reported through OnRandomJoinFailed().
  Net().Listen(*this);
  if (Net().IsConnected()) Net().JoinRandomRoom({kMap2});
}

void SearchOrCreateSlasher::OnRandomJoinFailed() {
  // The number tells apart rooms made under the same nickname, since a relay refuses to create a
  // room under a name in use.
  Net().CreateRoom(fmt::format("{}{}- Slasher Mode", Net().Nickname(), GetClient().random.Int(10000, 99998)),
                   {10, {kMap2}});
}

}  // namespace zd
