#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { Self, World };

// Position, z rotation (degrees, counter-clockwise positive) and scale of a
// GameObject, relative to its parent, plus the parent/children tree. Every
// GameObject has exactly one, created with it. The world matrix is kept until
// this transform or one above it changes (its local values or its parent).
class Transform final : public Component {
 public:
  Transform();
  ~Transform() override;

  bool ReceivesCallbacks() const override { return false; }
  std::unique_ptr<Component> Clone() const override;

  // Hierarchy
  Transform* parent() const { return parent_; }
  // With worldPositionStays the world position/rotation/scale are kept, else
  // the local ones. A null parent makes it a root of its scene. Parenting to
  // itself or a descendant is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // True for this transform itself and any of its descendants.
  bool IsChildOf(const Transform* parent) const;
  void DetachChildren();

  // Local values
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkWorldChanged();
  }
  float localAngle() const { return localAngle_; }
  void SetLocalAngle(float degrees) {
    localAngle_ = degrees;
    MarkWorldChanged();
  }
  // Euler angles read back in [0, 360); angle()/localAngle() are unwrapped.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 e) { SetLocalAngle(e.z); }
  Quaternion localRotation() const { return Quaternion::EulerZ(localAngle_); }
  void SetLocalRotation(Quaternion q) { SetLocalAngle(q.zAngle()); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkWorldChanged();
  }

  // World values
  Vector3 position() const;
  void SetPosition(Vector3 p);
  float angle() const;
  void SetAngle(float degrees);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e) { SetAngle(e.z); }
  Quaternion rotation() const { return Quaternion::EulerZ(angle()); }
  void SetRotation(Quaternion q) { SetAngle(q.zAngle()); }
  Vector3 lossyScale() const;
  void SetPositionAndAngle(Vector3 p, float degrees);
  void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPositionAndAngle(p, q.zAngle()); }

  Vector3 right() const;  // world +x axis of this transform
  Vector3 up() const;     // world +y axis

  // Local point/direction/vector to world and back. Directions ignore scale,
  // vectors do not.
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(float degrees) { SetLocalAngle(localAngle_ + degrees); }

  // Children in sibling order (read-only view).
  const std::vector<Transform*>& children() const { return children_; }

  // World matrices worked out so far, all transforms together (diagnostics
  // and tests): reading world values again costs none until something on the
  // way to the root changes.
  static long long worldMatrixUpdates();

 private:
  friend class GameObject;
  friend struct EngineContextAccess;
  friend struct InstantiateAccess;

  // 2D affine of this transform in world space: [a c tx; b d ty], z carried.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
  };
  Affine LocalAffine() const;
  const Affine& WorldAffine() const;
  // Forgets the kept world matrix of this transform and everything below it.
  // A transform whose matrix is kept has its parent's kept too, so a
  // transform already marked has all its descendants marked.
  void MarkWorldChanged() {
    if (worldChanged_) return;
    worldChanged_ = true;
    for (Transform* child : children_) child->MarkWorldChanged();
  }

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  float localAngle_ = 0.0f;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  mutable Affine world_;
  mutable bool worldChanged_ = true;
};

}  // namespace engine
