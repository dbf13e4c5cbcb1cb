/*
 * Joins the scene's components to one shared physics world that is made on first use. Components
 * register themselves in a process-wide registry, and each step pulls moved transforms into the
 * world, steps it and writes the resulting poses back. Pose snapshots tell a transform moved by
 * game code from one that physics has just written. Contacts travel separately: the world hands
 * each event to Dispatch, which calls the components on the objects concerned. Queries go straight
 * to the world, and the overlap ones turn its shapes into colliders.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/EngineLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace engine {
namespace {

// The component pointers are not owned: a component has to unregister before it dies, or the next
// sync follows a dangling pointer.
struct Registry {
  std::unique_ptr<PhysicsWorld2D> world;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<WheelJoint2D*> joints;
  // Scratch list for WriteTransforms(), pairing parent depth with body. It lives here so that its
  // capacity is reused from step to step.
  std::vector<std::pair<int, Rigidbody2D*>> writeOrder;
  bool attachmentsDirty = false;
  // Reset() leaves this true, so the reset handler is connected once however often the world is
  // made again.
  bool resetConnected = false;
};

// Never destroyed: components may still unregister while the process exits.
Registry& R() {
  static Registry* r = new Registry();
  return *r;
}

// Erases the first match and keeps the order of the rest. The Register functions let no pointer in
// twice, so one match is enough, and an item that is not listed is ignored.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Calls fn on each component that takes callbacks. The components are copied into Refs first,
// because a callback may add or remove components while the loop runs. An exception is logged and
// the next component still gets its call.
template <class Fn>
void Send(GameObject* go, const Ref<Collider2D>& own, const Ref<Collider2D>& other, const char* what, Fn fn) {
  if (!go || !go->IsAlive()) return;
  std::vector<Ref<Component>> targets;
  targets.reserve(static_cast<size_t>(go->componentCount()));
  for (int i = 0; i < go->componentCount(); ++i) targets.emplace_back(go->GetComponentAt(i));
  for (const Ref<Component>& ref : targets) {
    // An earlier callback may have destroyed either collider, and fn dereferences the other one,
    // so both are tested before each call.
    if (!own || !other) return;
    Component* c = ref.Get();
    if (!c || !c->ReceivesCallbacks()) continue;
    try {
      fn(c);
    } catch (...) {
      detail::LogCallbackException(what, c, std::current_exception());
    }
  }
}

// Serves e.shape's side of the contact only. Shapes with no collider behind them have no component
// to tell, so their events end here.
void Dispatch(const ContactEvent2D& e) {
  Collider2D* ownC = e.shape->collider();
  Collider2D* otherC = e.otherShape->collider();
  if (!ownC || !otherC) return;
  Ref<Collider2D> own(ownC), other(otherC);
  GameObject* first = ownC->gameObject();
  Rigidbody2D* rb = ownC->attachedRigidbody();
  GameObject* second = rb ? rb->gameObject() : nullptr;
  // With the rigidbody on the collider's own object both names mean one object, which would
  // otherwise get the callback twice.
  if (second == first) second = nullptr;
  // Held as a Ref because callbacks on the first object may destroy the second before its turn.
  Ref<GameObject> secondRef(second);

  if (e.isTrigger()) {
    bool enter = e.isEnter();
    auto fn = [&](Component* c) {
      if (enter) {
        c->OnTriggerEnter2D(*other.Get());
      } else {
        c->OnTriggerExit2D(*other.Get());
      }
    };
    const char* what = enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    Send(first, own, other, what, fn);
    Send(secondRef.Get(), own, other, what, fn);
    return;
  }
  ContactPoint2D points[2];
  // Both points share the event's one normal. The second bound keeps the copy inside the
  // two-element array.
  for (int i = 0; i < e.pointCount && i < 2; ++i) {
    points[i].point = e.points[i];
    points[i].normal = e.normal;
    points[i].separation = e.separations[i];
    points[i].collider = otherC;
    points[i].otherCollider = ownC;
  }
  Collision2D collision(otherC, ownC, e.pointCount, points, e.relativeVelocity);
  bool enter = e.type == ContactEventType2D::CollisionEnter;
  auto fn = [&](Component* c) {
    if (enter) {
      c->OnCollisionEnter2D(collision);
    } else {
      c->OnCollisionExit2D(collision);
    }
  };
  const char* what = enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
  Send(first, own, other, what, fn);
  Send(secondRef.Get(), own, other, what, fn);
}

}  // namespace

void Physics2D::WriteTransforms() {
  Registry& r = R();
  r.writeOrder.clear();
  for (Rigidbody2D* rb : r.bodies) {
    // Static bodies are not moved by the step, so their transforms are left alone.
    if (!rb->body() || rb->bodyType() == RigidbodyType2D::Static) continue;
    int depth = 0;
    // Depth counts ancestors: a root has 0, its grandchild 2.
    for (const Transform* t = rb->transform()->parent(); t; t = t->parent()) ++depth;
    r.writeOrder.emplace_back(depth, rb);
  }
  // Parents first, so a child's world pose is not moved again by its parent.
  std::stable_sort(r.writeOrder.begin(), r.writeOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  bool any = false;
  // The push stands left of || so that it runs for each body; the other way round, the first
  // success would skip the remaining bodies.
  for (auto& [depth, rb] : r.writeOrder) any = rb->PushToTransform() || any;
  if (any) {
    // Writing one transform also moves the bodies below it, static ones included. Without fresh
    // snapshots the next SyncTransforms() would take that for a move by game code and pull it in.
    for (Rigidbody2D* rb : r.bodies) rb->Resnapshot();
  }
}

// The reference is good until Reset(), which destroys the world, so callers should ask again
// rather than keep it.
PhysicsWorld2D& Physics2D::world() {
  Registry& r = R();
  if (!r.world) {
    r.world = std::make_unique<PhysicsWorld2D>();
    r.world->SetContactListener(&Dispatch);
    // The step length is read at each call, so a changed fixed step applies from the next one.
    Engine::AddHook(EngineHook::PhysicsStep, [] { Physics2D::Simulate(Time::fixedDeltaTime()); });
    Engine::AddHook(EngineHook::Contacts, [] { Physics2D::DeliverContacts(); });
    if (!r.resetConnected) {
      r.resetConnected = true;
      Engine::onReset().Connect([] { Physics2D::Reset(); });
    }
  }
  return *r.world;
}

void Physics2D::Reset() {
  Registry& r = R();
  r.world.reset();
  r.bodies.clear();
  r.colliders.clear();
  r.joints.clear();
  r.attachmentsDirty = false;
}

Vector2 Physics2D::gravity() { return world().gravity(); }
void Physics2D::SetGravity(Vector2 g) { world().SetGravity(g); }

void Physics2D::SyncTransforms() {
  Registry& r = R();
  // Returns early rather than calling world(), so syncing does not create a world.
  if (!r.world) return;
  for (Rigidbody2D* rb : r.bodies) {
    // A matching snapshot means nothing has moved the transform since the last sync or write, so
    // the body keeps its simulated pose.
    if (rb->body() && !rb->snapshot_.Matches(rb->transform())) rb->PullFromTransform();
  }
  if (r.attachmentsDirty) {
    // Cleared before the loop, so a change marked while attachments are being resolved is kept for
    // the next sync.
    r.attachmentsDirty = false;
    // Iterates over a copy, so a collider that registers or unregisters meanwhile cannot
    // invalidate the loop.
    std::vector<Collider2D*> all = r.colliders;
    for (Collider2D* c : all) c->ResolveAttachment();
  } else {
    std::vector<Collider2D*>& all = r.colliders;
    // The usual path saves the copy: indexing and rereading size() stay valid if the list grows,
    // where iterators might not.
    for (size_t i = 0; i < all.size(); ++i) all[i]->Sync();
  }
  std::vector<WheelJoint2D*> joints = r.joints;
  // Joints come last, when the bodies and colliders are already up to date.
  for (WheelJoint2D* j : joints) j->Sync();
}

void Physics2D::Simulate(float dt) {
  PhysicsWorld2D& w = world();
  SyncTransforms();
  w.Step(dt);
  WriteTransforms();
}

void Physics2D::DeliverContacts() {
  if (R().world) R().world->DeliverContacts();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                bool includeTriggers) {
  return world().Raycast(origin, direction, distance, layerMask, includeTriggers);
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                       std::span<RaycastHit2D> results, bool includeTriggers) {
  return world().Raycast(origin, direction, distance, layerMask, results, includeTriggers);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                int maxHits, bool includeTriggers) {
  return world().RaycastAll(origin, direction, distance, layerMask, maxHits, includeTriggers);
}

namespace {
// Keeps the world's order and drops shapes without a collider. A collider is listed once per
// matching shape, since duplicates are not removed.
std::vector<Collider2D*> Colliders(const std::vector<PhysicsShape2D*>& shapes) {
  std::vector<Collider2D*> out;
  for (PhysicsShape2D* s : shapes) {
    if (s->collider()) out.push_back(s->collider());
  }
  return out;
}
Collider2D* First(const std::vector<PhysicsShape2D*>& shapes) {
  for (PhysicsShape2D* s : shapes) {
    if (s->collider()) return s->collider();
  }
  return nullptr;
}
}  // namespace

// Collects all overlaps and keeps the first, so it costs as much as OverlapPointAll(). The circle
// and box versions work the same way.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, bool includeTriggers) {
  return First(world().OverlapPointAll(point, layerMask, includeTriggers));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, bool includeTriggers) {
  return Colliders(world().OverlapPointAll(point, layerMask, includeTriggers));
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask, bool includeTriggers) {
  return First(world().OverlapCircleAll(center, radius, layerMask, includeTriggers));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask,
                                                     bool includeTriggers) {
  return Colliders(world().OverlapCircleAll(center, radius, layerMask, includeTriggers));
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask, bool includeTriggers) {
  return First(world().OverlapBoxAll(center, size, angle, layerMask, includeTriggers));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask,
                                                  bool includeTriggers) {
  return Colliders(world().OverlapBoxAll(center, size, angle, layerMask, includeTriggers));
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { world().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }
int Physics2D::GetLayerCollisionMask(int layer) { return world().GetLayerCollisionMask(layer); }
void Physics2D::SetLayerCollisionMask(int layer, int mask) { world().SetLayerCollisionMask(layer, mask); }

// Never freed, so a listener that disconnects while the process exits still finds the signal.
Signal<Vector2>& Physics2D::originShifted() {
  static Signal<Vector2>* signal = new Signal<Vector2>();
  return *signal;
}

bool Physics2D::ShiftOrigin(Vector2 o) {
  // The world refuses first (with its error line), before any transform moved.
  if (!world().ShiftOrigin(o)) return false;
  Registry& r = R();
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  for (GameObject* go : roots) {
    Transform* t = go->transform();
    Vector3 p = t->localPosition();
    // Only roots are moved, as children follow through their local positions. With o = (1000, 0) a
    // root at x = 1003 lands at 3; z is kept.
    t->SetLocalPosition(Vector3{p.x - o.x, p.y - o.y, p.z});
  }
  for (Rigidbody2D* rb : r.bodies) {
    rb->writtenX_ -= o.x;
    rb->writtenY_ -= o.y;
    // The world has already moved the bodies. Retaking the snapshot after the root moved keeps the
    // next SyncTransforms() from treating the shift as a teleport.
    rb->Resnapshot();
  }
  for (Collider2D* c : r.colliders) c->Resnapshot();
  // Raised last, so listeners see transforms, bodies and snapshots that already agree.
  originShifted().Raise(o);
  return true;
}

// Registering twice is harmless. The search is linear, and list order is the order in which
// SyncTransforms() visits.
void Physics2D::Register(Rigidbody2D* rb) {
  auto& v = R().bodies;
  if (std::find(v.begin(), v.end(), rb) == v.end()) v.push_back(rb);
}
void Physics2D::Unregister(Rigidbody2D* rb) { Remove(R().bodies, rb); }
void Physics2D::Register(Collider2D* c) {
  auto& v = R().colliders;
  if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}
void Physics2D::Unregister(Collider2D* c) { Remove(R().colliders, c); }
void Physics2D::Register(WheelJoint2D* j) {
  auto& v = R().joints;
  if (std::find(v.begin(), v.end(), j) == v.end()) v.push_back(j);
}
void Physics2D::Unregister(WheelJoint2D* j) { Remove(R().joints, j); }
// Only sets a flag: however many rigidbodies come and go, the next SyncTransforms() resolves
// attachments in a single pass.
void Physics2D::MarkAttachmentsDirty() { R().attachmentsDirty = true; }

void Physics2D::ConnectWaitingJoints() {
  std::vector<WheelJoint2D*> joints = R().joints;
  for (WheelJoint2D* j : joints) {
    if (!j->isConnected()) j->Sync();
  }
}

}  // namespace engine
