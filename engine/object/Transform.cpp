/*
 * Stores local position, angle and scale, and derives world values in two ways. Points and
 * positions go through a world matrix that is rebuilt on demand from the parent's, while angle and
 * lossy scale are gathered by walking up the parents. World setters convert their input to local
 * values and mark the matrix, and everything below it, as changed. Hierarchy edits keep the parent
 * link, the child lists and the scene's root list in step.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/EngineContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/scene/SceneData.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// fmod keeps the sign, so -90 gives -90 and then 270. A tiny negative value can round up to
// exactly 360 after the addition; the second test brings it back to 0.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

// A zero divisor hands back the numerator unchanged, so a flattened axis never produces infinity
// or NaN from the division.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : a; }

long long gWorldMatrixUpdates = 0;

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

// Copies local values only. The copy starts without parent or children, and with its matrix marked
// as changed.
std::unique_ptr<Component> Transform::Clone() const {
  auto copy = std::make_unique<Transform>();
  copy->localPosition_ = localPosition_;
  copy->localAngle_ = localAngle_;
  copy->localScale_ = localScale_;
  return copy;
}

// Applies scale, then rotation, then translation. Scale (2, 3) at 90 degrees gives about a=0, b=2,
// c=-3, d=0.
Transform::Affine Transform::LocalAffine() const {
  const float r = localAngle_ * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  Affine m;
  m.a = localScale_.x * cs;
  m.b = localScale_.x * sn;
  m.c = -localScale_.y * sn;
  m.d = localScale_.y * cs;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  m.sz = localScale_.z;
  return m;
}

const Transform::Affine& Transform::WorldAffine() const {
  if (!worldChanged_) return world_;
  const Affine m = LocalAffine();
  if (!parent_) {
    world_ = m;
  } else {
    // Asking the parent first also refreshes every ancestor, which keeps the rule MarkWorldChanged
    // relies on: a kept matrix implies a kept parent matrix. With the parent at (10, 0) turned 90
    // degrees, local (1, 0) lands at (10, 1).
    const Affine& pm = parent_->WorldAffine();
    Affine& r = world_;
    r.a = pm.a * m.a + pm.c * m.b;
    r.b = pm.b * m.a + pm.d * m.b;
    r.c = pm.a * m.c + pm.c * m.d;
    r.d = pm.b * m.c + pm.d * m.d;
    r.tx = pm.a * m.tx + pm.c * m.ty + pm.tx;
    r.ty = pm.b * m.tx + pm.d * m.ty + pm.ty;
    r.tz = pm.tz + pm.sz * m.tz;
    r.sz = pm.sz * m.sz;
  }
  worldChanged_ = false;
  ++gWorldMatrixUpdates;
  return world_;
}

long long Transform::worldMatrixUpdates() { return gWorldMatrixUpdates; }

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  const Affine& m = WorldAffine();
  return Vector3{m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  const Affine& m = parent_->WorldAffine();
  const float det = m.a * m.d - m.b * m.c;
  const float dx = p.x - m.tx, dy = p.y - m.ty;
  // Inverts the parent's 2x2 part. With the parent at (10, 0) turned 90 degrees, world (10, 1)
  // gives dx=0, dy=1, det=1 and so local (1, 0). When the parent is flattened there is no inverse:
  // local x and y keep their old values and only z is set.
  if (det != 0.0f) {
    localPosition_.x = (m.d * dx - m.c * dy) / det;
    localPosition_.y = (-m.b * dx + m.a * dy) / det;
  }
  localPosition_.z = SafeDiv(p.z - m.tz, m.sz);
  MarkWorldChanged();
}

// Plain sum up the chain, left unwrapped: 300 under a parent at 100 reads 400, which eulerAngles
// reports as 40.
float Transform::angle() const {
  float a = localAngle_;
  for (const Transform* p = parent_; p; p = p->parent_) a += p->localAngle_;
  return a;
}

void Transform::SetAngle(float degrees) { SetLocalAngle(degrees - (parent_ ? parent_->angle() : 0.0f)); }

Vector3 Transform::localEulerAngles() const { return Vector3{0.0f, 0.0f, Wrap360(localAngle_)}; }

Vector3 Transform::eulerAngles() const { return Vector3{0.0f, 0.0f, Wrap360(angle())}; }

void Transform::SetPositionAndAngle(Vector3 p, float degrees) {
  SetPosition(p);
  SetAngle(degrees);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated child
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::right() const {
  const float r = angle() * kDegToRad;
  return Vector3{std::cos(r), std::sin(r), 0.0f};
}

Vector3 Transform::up() const {
  const float r = angle() * kDegToRad;
  return Vector3{-std::sin(r), std::cos(r), 0.0f};
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  const Affine& m = WorldAffine();
  return Vector3{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, m.tz + m.sz * p.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  const Affine& m = WorldAffine();
  const float det = m.a * m.d - m.b * m.c;
  // A zero determinant means that points have collapsed onto a line or a point, so the zero vector
  // is returned.
  if (det == 0.0f) return Vector3{};
  const float dx = p.x - m.tx, dy = p.y - m.ty;
  return Vector3{(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det, SafeDiv(p.z - m.tz, m.sz)};
}

Vector3 Transform::TransformDirection(Vector3 d) const {
  const float r = angle() * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return Vector3{cs * d.x - sn * d.y, sn * d.x + cs * d.y, d.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
  const float r = -angle() * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return Vector3{cs * d.x - sn * d.y, sn * d.x + cs * d.y, d.z};
}

Vector3 Transform::TransformVector(Vector3 v) const {
  const Affine& m = WorldAffine();
  return Vector3{m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y, m.sz * v.z};
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  const Affine& m = WorldAffine();
  const float det = m.a * m.d - m.b * m.c;
  if (det == 0.0f) return Vector3{};
  return Vector3{(m.d * v.x - m.c * v.y) / det, (-m.b * v.x + m.a * v.y) / det, SafeDiv(v.z, m.sz)};
}

// A Self delta is rotated but not scaled, so its length is in world units: (1, 0) at 90 degrees
// moves one unit along world +y.
void Transform::Translate(Vector3 delta, Space relativeTo) {
  if (relativeTo == Space::Self) delta = TransformDirection(delta);
  SetPosition(position() + delta);
}

// ---- hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* go = gameObject();
  if (!go || go->destroying_) return;
  // IsChildOf counts the transform itself, so this one test refuses both self-parenting and
  // cycles, which would make the walks up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    detail::LogError("SetParent: an object cannot become a child of itself or of its descendants", go);
    return;
  }
  if (parent && (!parent->IsAlive() || parent->gameObject()->destroying_)) {
    detail::LogError("SetParent: the new parent is destroyed", go);
    return;
  }
  // World values and the scene must be read before Unlink, while the old parent chain is still in
  // place.
  const Vector3 worldPos = position();
  const float worldAngle = angle();
  const Vector3 worldScale = lossyScale();
  detail::SceneData* scene = go->scene_;

  EngineContextAccess::Unlink(go);
  if (parent) {
    parent_ = parent;
    // The kept matrix was built against the old parent.
    MarkWorldChanged();
    parent->children_.push_back(this);
    EngineContextAccess::SetSceneRecursive(go, parent->gameObject()->scene_);
  } else {
    // A detached object stays in its scene unless it has none or that scene is unloading.
    if (!scene || scene->unloading) scene = &detail::Ctx().scenes.DefaultTarget();
    EngineContextAccess::AddRoot(go, scene);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetAngle(worldAngle);
    // World scale 6 under a parent scale of 2 becomes local 3.
    const Vector3 ps = parent ? parent->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    SetLocalScale(Vector3{SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)});
  }
  // Comes last because it may run component callbacks, which should see the finished links and
  // placement.
  EngineContextAccess::RefreshActive(go);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Takes one name per pass and follows the first sibling that matches, without backtracking: if two
// children are called A, "A/B" searches only the first. An empty path returns null, and a trailing
// slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  GameObject* go = gameObject();
  if (!go || !go->scene_) return 0;
  auto& roots = go->scene_->roots;
  auto it = std::find(roots.begin(), roots.end(), go);
  return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index is the final position: moving A to 2 in [A, B, C]
    // leaves [B, C], then gives [B, C, A].
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (GameObject* go = gameObject(); go && go->scene_) {
    move(go->scene_->roots, go);
  }
}

// Relies on the clamp in SetSiblingIndex to turn an oversized index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* parent) const {
  if (!parent) return false;
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == parent) return true;
  }
  return false;
}

// Children keep their world placement. The list is read afresh on each pass because reparenting
// changes it.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
