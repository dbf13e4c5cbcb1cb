#pragma once

#include <memory>

#include "core/values/MinMaxFloat.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RawImage.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace flipride {

// Spins its own 2D body at a constant angular speed, by physics moves.
class PhysicsRotator2D : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("rotationSpeed", rotationSpeed);
  }

  float rotationSpeed = 360.0f;

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};

// One random push and spin of a 2D body when it starts: a force (±r1, r2)
// with the sign of x drawn at random, and a torque of random sign.
class RandomForce2D : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("rb", rb);
    v("randomForce", randomForce);
    v("randomTorque", randomTorque);
  }

  engine::Ref<engine::Rigidbody2D> rb;
  ZK::MinMaxFloat randomForce;
  ZK::MinMaxFloat randomTorque;

  void Start() override;
};

// Moves its object back and forth between per-axis offsets from where it
// was created: a triangle wave of period 2 / `oscillationSpeed` seconds of
// scaled time, at the minimums at t = 0 and the maximums at t = 1.
class SimpleOscillate : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("oscillationSpeed", oscillationSpeed);
    v("x", x);
    v("y", y);
    v("z", z);
  }

  float oscillationSpeed = 1.0f;
  ZK::MinMaxFloat x;
  ZK::MinMaxFloat y;
  ZK::MinMaxFloat z;
  engine::Vector3 startPos;

  void Awake() override;
  void Update() override;
};

// Makes a copy of `template` as its own child when it is created.
class TemplateSocketSpawner : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("template", template_);
  }

  engine::Ref<engine::GameObject> template_;

  void Awake() override;
  // The same copy, for previews while editing.
  engine::GameObject* PreviewSpawn();

 private:
  engine::GameObject* Spawn();
};

// Renders a camera into a screen-sized texture shown by a UI raw image,
// made once when it starts (a later change of the screen keeps its size).
class RenderTextureCreator : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("camera", camera);
    v("rawImage", rawImage);
    v("socket", socket);
  }

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Transform> socket;
  std::shared_ptr<engine::RenderTexture> texture;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace flipride
