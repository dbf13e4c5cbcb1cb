/*
 * Turns a collider's settings and transform into a physics shape and keeps that shape on the right
 * body. Enabling registers the collider and resolves its attachment, which picks a parent
 * rigidbody's body or a static body of its own, then creates, moves or re-places the shape. Sync
 * resolves again when the body or the transform no longer fits, and otherwise only updates the
 * layer. Accepted setter values are stored first and then pushed to the shape, if there is one.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool SamePlacement(const ShapePlacement2D& a, const ShapePlacement2D& b) {
  return a.position == b.position && a.angle == b.angle && a.scale == b.scale;
}

}  // namespace

Collider2D::Collider2D() = default;

// Copies the settings only. Shape, own body, rigidbody, snapshot and live flag start empty, so the
// copy builds its own physics state when it is enabled.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      friction_(other.friction_),
      bounciness_(other.bounciness_),
      density_(other.density_),
      sharedMaterial_(other.sharedMaterial_) {}

Collider2D::~Collider2D() {
  // OnDisable clears the flag, so a collider that was disabled first is not unregistered a second
  // time.
  if (live_) Physics2D::Unregister(this);
  Detach();
}

void Collider2D::OnEnable() {
  live_ = true;
  Physics2D::Register(this);
  ResolveAttachment();
}

void Collider2D::OnDisable() {
  // OnDestroy also comes through here, possibly after an earlier disable.
  if (!live_) return;
  live_ = false;
  Physics2D::Unregister(this);
  // Kept, without pieces, so that the contacts it ends are still reported.
  if (shape_) shape_->SetEnabled(false);
}

void Collider2D::OnDestroy() {
  OnDisable();
  Detach();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return rigidbody_.Get(); }

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

// Gives the collider's pose relative to the rigidbody by undoing the body's translation, then its
// rotation. With the body at (2, 0) turned 90 degrees and the collider at (2, 3), dx is 0 and dy
// is 3, which gives (3, 0). Without a rigidbody only the scale is filled in, because the
// collider's own body carries the position and angle.
ShapePlacement2D Collider2D::PlacementIn(const Rigidbody2D* rb) const {
  const Transform* t = transform();
  Vector3 s = t->lossyScale();
  ShapePlacement2D p;
  p.scale = Vector2{s.x, s.y};
  if (rb) {
    const Transform* bt = rb->transform();
    Vector3 mine = t->position();
    Vector3 base = bt->position();
    float a = -bt->angle() * physics2d::kDegToRad;
    float dx = mine.x - base.x, dy = mine.y - base.y;
    p.position = Vector2{std::cos(a) * dx - std::sin(a) * dy, std::sin(a) * dx + std::cos(a) * dy};
    p.angle = t->angle() - bt->angle();
  }
  return p;
}

ShapeDef2D Collider2D::MakeDef(const ShapePlacement2D& placement) const {
  ShapeDef2D d;
  FillGeometry(d);
  d.placement = placement;
  d.offset = offset_;
  d.isTrigger = isTrigger_;
  const PhysicsMaterial2D* m = sharedMaterial_.Get();
  d.friction = m ? m->friction : friction_;
  d.bounciness = m ? m->bounciness : bounciness_;
  d.density = density_;
  d.layer = layer();
  return d;
}

void Collider2D::ResolveAttachment() {
  if (!live_ || !gameObject()) {
    // A disabled collider keeps a shape that is still on a body, as OnDisable intends; only one
    // without a body is dropped.
    if (!shape_ || !shape_->body()) Detach();
    return;
  }
  PhysicsWorld2D& world = Physics2D::world();
  Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
  // A rigidbody without a body in the current world counts as absent, so the collider falls back
  // to a static body of its own.
  if (rb && (!rb->body() || rb->body()->world() != &world)) rb = nullptr;
  PhysicsBody2D* target = nullptr;
  if (rb) {
    target = rb->body();
  } else {
    const Transform* t = transform();
    Vector3 p = t->position();
    if (!ownBody_ || ownBody_->world() != &world) {
      BodyDef2D d;
      d.bodyType = RigidbodyType2D::Static;
      d.position = Vector2{p.x, p.y};
      d.rotation = t->angle();
      ownBody_ = std::make_unique<PhysicsBody2D>(world, d);
      ownBody_->SetUserData(this);
    } else {
      ownBody_->SetPositionAndRotation(Vector2{p.x, p.y}, t->angle());
    }
    target = ownBody_.get();
  }
  ShapePlacement2D placement = PlacementIn(rb);
  if (!shape_) {
    shape_ = std::make_unique<PhysicsShape2D>(*target, MakeDef(placement), name());
    shape_->SetCollider(this);
  } else if (shape_->body() != target || shape_->world() != &world) {
    // Moving the existing shape keeps the same PhysicsShape2D object, so pointers from shape()
    // survive a change of body.
    shape_->SetBody(*target, placement);
  } else if (!SamePlacement(shape_->def().placement, placement)) {
    shape_->SetPlacement(placement);
  }
  if (!shape_->enabled()) shape_->SetEnabled(true);
  // Released only now, because until SetBody above has run the shape may still sit on this body.
  if (rb) ownBody_.reset();
  rigidbody_ = rb;
  // Without a fresh snapshot the next Sync would compare with the old transforms and resolve
  // again.
  Resnapshot();
}

void Collider2D::Resnapshot() {
  const Rigidbody2D* rb = rigidbody_.Get();
  snapshot_.Take(transform(), rb ? rb->transform() : nullptr);
}

void Collider2D::Detach() {
  // The shape goes before the body it may be attached to.
  shape_.reset();
  ownBody_.reset();
  rigidbody_ = nullptr;
  snapshot_.Clear();
}

void Collider2D::Sync() {
  if (!live_) return;
  if (!shape_ || !shape_->body()) {
    ResolveAttachment();
    return;
  }
  Rigidbody2D* rb = rigidbody_.Get();
  if (rb) {
    // The rigidbody may have replaced or dropped its body since the shape was attached.
    if (rb->body() != shape_->body()) {
      ResolveAttachment();
      return;
    }
  } else if (rigidbody_.control()) {
    // The rigidbody it was on is gone.
    ResolveAttachment();
    return;
  }
  if (!snapshot_.Matches(transform())) {
    ResolveAttachment();
    return;
  }
  int l = layer();
  if (l != shape_->layer()) shape_->SetLayer(l);
}

// Rebuilds the definition with the placement the shape already has, so a geometry change does not
// read the transform. Before a shape exists nothing is lost: ResolveAttachment builds it from the
// stored fields.
void Collider2D::GeometryChanged() {
  if (!shape_) return;
  shape_->SetDef(MakeDef(shape_->def().placement));
}

// A shared material overrides friction and bounciness but not density. Setting friction under one
// stores the value, which takes effect once the material is removed.
void Collider2D::RefreshMaterial() {
  if (!shape_) return;
  const PhysicsMaterial2D* m = sharedMaterial_.Get();
  shape_->SetFriction(m ? m->friction : friction_);
  shape_->SetBounciness(m ? m->bounciness : bounciness_);
  shape_->SetDensity(density_);
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
  sharedMaterial_ = material;
  RefreshMaterial();
}

void Collider2D::SetIsTrigger(bool value) {
  isTrigger_ = value;
  if (shape_) shape_->SetTrigger(value);
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::SetFriction(float value) {
  // The negated comparison also refuses NaN, for which every ordering test is false; isfinite then
  // refuses infinity. The old value stays in place.
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    physics2d::LogError("Friction " + physics2d::Num(value) + " of '" + name() + "' refused: it must be zero or more");
    return;
  }
  friction_ = value;
  RefreshMaterial();
}

void Collider2D::SetBounciness(float value) {
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    physics2d::LogError("Bounciness " + physics2d::Num(value) + " of '" + name() +
                        "' refused: it must be zero or more");
    return;
  }
  bounciness_ = value;
  RefreshMaterial();
}

void Collider2D::SetDensity(float value) {
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    physics2d::LogError("Density " + physics2d::Num(value) + " of '" + name() + "' refused: it must be zero or more");
    return;
  }
  density_ = value;
  RefreshMaterial();
}

Rect Collider2D::bounds() const {
  if (shape_) return shape_->bounds();
  // Without a shape the result is an empty rectangle at the object's position, or at a default
  // vector when there is no transform.
  Vector3 p = transform() ? transform()->position() : Vector3{};
  return Rect(p.x, p.y, 0.0f, 0.0f);
}

bool Collider2D::OverlapPoint(Vector2 p) const { return shape_ && shape_->OverlapPoint(p); }

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!shape_ || !other.shape_ || !shape_->world()) return false;
  return shape_->world()->IsTouching(*shape_, *other.shape_);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  if (!shape_ || !shape_->world()) return false;
  return shape_->world()->IsTouchingLayers(*shape_, layerMask);
}

}  // namespace engine
