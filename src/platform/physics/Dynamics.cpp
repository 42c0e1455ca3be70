/*
 * Carries rigid bodies through one fixed step, between their components and a Bullet world. Step
 * prepares the bodies, creating each on its first step or following a move made from outside, and
 * brings the solids near them in as static neighbours. Bullet then advances, poses and velocities
 * are copied back, and contacts become touches, of which only new ones are reported. Bodies and
 * neighbours take themselves out of the Bullet world when destroyed, so they must go before it
 * does.
 */
#include "platform/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/Bullet.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Clock.h"

namespace zd {
namespace {

constexpr float kFriction = 0.8f;
constexpr float kNeighbourhood = 1;
constexpr float kTouchingDistance = 0.02f;
constexpr float kLongestDirectMove = 50;  // Anything longer is a jump to elsewhere, with nothing in its way.
constexpr float kShapelessRadius = 0.1f;
constexpr int kPooledContacts = 32;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // Bullet allocates these pools up front and turns to the heap when they are full, so a small
  // size saves memory without limiting the number of contacts.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

bool Holds(const std::vector<Handle<Object>>& objects, Object* object) {
  return std::ranges::find(objects, object, &Handle<Object>::Get) != objects.end();
}

}  // namespace

struct Dynamics::World {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Comes last because it points to the four members above, which must be built before it and
  // destroyed after it.
  btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

struct Dynamics::Body {
  ~Body() {
    // Bullet holds a bare pointer, so the body has to leave the world before it is freed. One that
    // never reached its first step has nothing to remove.
    if (simulated) world.removeRigidBody(simulated.get());
  }

  Volume WorldShape() const {
    // Without a collider, a small sphere gives Bullet something to move. IsSolid is false for such
    // a body, so it pushes nothing.
    return collider ? collider->WorldShape() : Volume::Sphere(component.Self().Position(), kShapelessRadius);
  }
  bool IsSolid() const { return collider && collider->IsRunning() && !collider->isTrigger; }

  /// Left until the first step, when the object has all its components and its place.
  void Create() {
    Object& object = component.Self();
    collider = object.Find<Collider>();
    const Volume placed = WorldShape();
    if (placed.mesh) Fail(object.Name() + " cannot be a rigid body with a mesh collider");
    shape = MakeConvex(placed);
    btVector3 inertia;
    shape->calculateLocalInertia(component.mass, inertia);
    simulated = std::make_unique<btRigidBody>(component.mass, nullptr, shape.get(), inertia);
    simulated->setUserPointer(&object);
    simulated->setFriction(kFriction);
    // A sleeping body would not wake for a velocity written by CopyIn, so none may sleep.
    simulated->setActivationState(DISABLE_DEACTIVATION);
    const float thinnest = std::min(placed.size.x, placed.kind == Volume::Kind::Box ? placed.size.y : placed.size.x);
    simulated->setCcdMotionThreshold(thinnest / 2);
    simulated->setCcdSweptSphereRadius(thinnest * 0.8f);
    position = object.Position();
    Place();
    // Placed first, so that it enters the broadphase where it belongs. Adding a body also gives it
    // the world's gravity, so CopyIn must come afterwards to set its own.
    world.addRigidBody(simulated.get());
  }

  void Place() {
    const Vec3 center = WorldShape().center;
    simulated->setCenterOfMassTransform(ToBullet(center, component.Self().Rotation()));
    // Kept in the object's own axes, so that it holds however the body turns. With the centre 1
    // above an unturned object this is (0, 1, 0); after a quarter turn about z, CopyOut subtracts
    // (-1, 0, 0).
    offset = glm::conjugate(component.Self().Rotation()) * (center - component.Self().Position());
  }

  void CopyIn() {
    simulated->setLinearVelocity(ToBullet(component.velocity));
    simulated->setGravity(ToBullet(component.useGravity ? Physics::kGravity : Vec3(0)));
    simulated->setRestitution(component.bounciness);
    simulated->setDamping(component.drag, component.angularDrag);
    simulated->setAngularFactor(component.freezeRotation ? 0 : 1);
    // The zero factor above only stops new spin; what the body already has must be cleared too.
    if (component.freezeRotation) simulated->setAngularVelocity({0, 0, 0});
    // Without a response Bullet still finds the contacts but does not push, and CollectTouches
    // passes over the pair.
    simulated->setCollisionFlags(IsSolid() ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }

  void CopyOut() {
    Object& object = component.Self();
    const btTransform& placed = simulated->getWorldTransform();
    const Quat rotation = FromBullet(placed.getRotation());
    object.SetRotation(rotation).SetPosition(FromBullet(placed.getOrigin()) - rotation * offset);
    component.velocity = FromBullet(simulated->getLinearVelocity());
    position = object.Position();
    // Read after both setters, so that the step's own write is not taken for an outside move in
    // the next Prepare.
    stamp = object.TransformStamp();
  }

  btDynamicsWorld& world;
  RigidBody& component;
  Collider* collider = nullptr;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> simulated;
  Vec3 offset{0};  ///< From the object to the centre of the shape.
  // The object as the last step left it.
  Vec3 position{0};
  uint32_t stamp = 0;
  std::vector<Handle<Object>> startedIn;
  std::vector<Handle<Object>> touching;
};

/// A solid as it stood when a body came near it.
struct Dynamics::Neighbour {
  Neighbour(btDynamicsWorld& world, Collider& solid)
      : world(world), solid(solid), stamp(solid.Self().TransformStamp()) {
    const Volume placed = solid.WorldShape();
    // For a mesh, the volume's size is its scale.
    shape = placed.mesh ? placed.mesh->Instance(placed.size) : MakeConvex(placed);
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(placed.center, placed.rotation));
    object.setUserPointer(&solid.Self());
    // Bullet multiplies the values of the two that touch.
    object.setFriction(1);
    object.setRestitution(1);
    // The mask leaves out the static group, so neighbours are never paired with each other.
    world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
  }
  ~Neighbour() { world.removeCollisionObject(&object); }

  // A neighbour is not moved along with its solid: any change of transform makes it stale, and
  // Invite builds a new one.
  bool IsCurrent() const { return solid && solid->IsRunning() && solid->Self().TransformStamp() == stamp; }

  btDynamicsWorld& world;
  Handle<Collider> solid;
  uint32_t stamp;
  bool wanted = true;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

Dynamics::Dynamics(Physics& physics, Triggers& triggers)
    : physics_(physics), triggers_(triggers), world_(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) { bodies_.emplace_back(new Body{world_->bullet, body}); }

void Dynamics::Remove(const RigidBody& body) {
  const auto found = std::ranges::find(bodies_, &body, [](const auto& held) { return &held->component; });
  // The collider is null until Create, so a body removed before its first step has no visitor to
  // take back.
  if ((*found)->collider) triggers_.RemoveVisitor(*(*found)->collider);
  bodies_.erase(found);
  // Step returns at once when there are no bodies, so it would not clear out the neighbours
  // itself.
  if (bodies_.empty()) neighbours_.clear();
}

void Dynamics::Step() {
  if (bodies_.empty()) return;
  // Cleared before Prepare, which may already add touches through FollowDirectMove.
  touches_.clear();
  std::erase_if(neighbours_, [](const auto& neighbour) { return !neighbour->IsCurrent(); });
  // Invite marks the neighbours that some body still needs; those left unmarked are dropped before
  // the simulation runs.
  for (const auto& neighbour : neighbours_) neighbour->wanted = false;
  for (const auto& body : bodies_) Prepare(*body);
  std::erase_if(neighbours_, [](const auto& neighbour) { return !neighbour->wanted; });

  // With no substeps Bullet advances by exactly this time, once, instead of saving up time and
  // interpolating.
  world_->bullet.stepSimulation(Clock::kFixedStep, /*maxSubSteps=*/0);

  // All bodies are copied out before anything is reported, so a callback sees every one of them
  // where the step left it.
  for (const auto& body : bodies_) body->CopyOut();
  CollectTouches();
  ReportNewTouches();
}

void Dynamics::Prepare(Body& body) {
  if (!body.simulated) {
    body.Create();
    if (body.collider) triggers_.AddVisitor(*body.collider);
    for (Collider* solid : physics_.SolidsNear(body.WorldShape().Extent())) {
      // A body that appears inside a mobile solid, such as a character, ignores it until they are
      // well apart, rather than being thrown out of it.
      if (solid->IsMobile() && solid->WorldShape().Touches(body.WorldShape())) body.startedIn.push_back(solid->Self());
    }
  } else if (body.component.Self().TransformStamp() != body.stamp) {
    FollowDirectMove(body);
  }
  body.CopyIn();
  if (body.IsSolid()) InviteNeighbours(body);
}

void Dynamics::FollowDirectMove(Body& body) {
  Object& object = body.component.Self();
  body.Place();
  if (!body.IsSolid() || glm::distance(body.position, object.Position()) > kLongestDirectMove) return;
  // The object stays where it was put; this only records the first thing it crossed since the last
  // step. Place has already run, so a long jump moves the body too, just without a touch.
  const std::optional<RayHit> hit = physics_.Linecast(body.position, object.Position(), {&object});
  if (hit && !Holds(body.startedIn, hit->object)) touches_.push_back({&object, hit->object, hit->point, hit->normal});
}

void Dynamics::InviteNeighbours(Body& body) {
  const Volume shape = body.WorldShape();
  // The distance it may cover in this step, plus a margin: at 10 units a second and a step of
  // 0.02, that is 0.2 + 1 = 1.2.
  const float reach = glm::length(body.component.velocity) * Clock::kFixedStep + kNeighbourhood;
  std::erase_if(body.startedIn, [&](const Handle<Object>& other) {
    return !other || !other->Get<Collider>().WorldShape().Touches(Volume::Sphere(shape.center, shape.size.x + reach));
  });
  for (Collider* solid : physics_.SolidsNear(Grown(shape.Extent(), reach))) {
    const RigidBody* simulated = solid->Self().Find<RigidBody>();
    // It is in Bullet's world as a body already, and would otherwise be there twice.
    if (simulated && simulated->IsRunning()) continue;
    if (!solid->Self().IsWithin(body.component.Self()) && !Holds(body.startedIn, &solid->Self())) Invite(*solid);
  }
}

void Dynamics::Invite(Collider& solid) {
  const auto found = std::ranges::find(neighbours_, &solid, [](const auto& held) { return held->solid.Get(); });
  if (found != neighbours_.end()) {
    (*found)->wanted = true;
  } else {
    neighbours_.push_back(std::make_unique<Neighbour>(world_->bullet, solid));
  }
}

void Dynamics::CollectTouches() {
  for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *world_->dispatcher.getManifoldByIndexInternal(i);
    if (!pair.getBody0()->hasContactResponse() || !pair.getBody1()->hasContactResponse()) continue;
    for (int j = 0; j < pair.getNumContacts(); ++j) {
      const btManifoldPoint& contact = pair.getContactPoint(j);
      // Bullet also keeps points that are merely close. A gap of 0.03 counts only if the solver
      // applied an impulse there.
      if (contact.getDistance() > kTouchingDistance && contact.getAppliedImpulse() == 0) continue;
      touches_.push_back({static_cast<Object*>(pair.getBody0()->getUserPointer()),
                          static_cast<Object*>(pair.getBody1()->getUserPointer()),
                          FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB)});
      // One point is enough for a pair.
      break;
    }
  }
}

void Dynamics::ReportNewTouches() {
  // Gathered first and reported afterwards, because a callback may add or remove bodies while this
  // loop walks over them.
  std::vector<Touch> fresh;
  for (const auto& body : bodies_) {
    Object* self = &body->component.Self();
    const std::vector<Handle<Object>> before = std::exchange(body->touching, {});
    for (Touch touch : touches_) {
      // The normal points from other to self, so swapping the two reverses it. The touch is a
      // copy, which leaves the list intact for the other body.
      if (touch.other == self) touch = {self, touch.self, touch.point, -touch.normal};
      if (touch.self != self || Holds(body->touching, touch.other)) continue;
      body->touching.emplace_back(touch.other);
      // Touching in steps 1, 2 and 4 reports steps 1 and 4: a step apart makes the next touch new
      // again.
      if (!Holds(before, touch.other)) fresh.push_back(touch);
    }
  }
  for (const auto& [self, other, point, normal] : fresh) {
    const Collision own{*other, point, normal}, mirrored{*self, point, -normal};
    TellComponents(*self, &Component::OnCollisionEnter, own);
    // Another body has found the same touch for itself.
    if (!other->Find<RigidBody>()) TellComponents(*other, &Component::OnCollisionEnter, mirrored);
  }
}

}  // namespace zd
