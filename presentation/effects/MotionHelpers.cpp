/*
 * Independent scene components for spinning, pushing, oscillating, spawning and rendering to a
 * texture, each driven by the engine's lifecycle calls. Awake or Start gathers or creates what the
 * later calls use, and unset references make the affected step do nothing. The texture creator
 * also undoes its own wiring in OnDestroy.
 */
#include "presentation/effects/MotionHelpers.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

namespace flipride {

void PhysicsRotator2D::Awake() { body_ = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void PhysicsRotator2D::FixedUpdate() {
  if (engine::Rigidbody2D* body = body_.Get()) {
    // With a speed of 360 and a physics step of 0.02 s, each call adds 7.2 to the rotation.
    body->MoveRotation(body->rotation() + rotationSpeed * engine::Time::fixedDeltaTime());
  }
}

void RandomForce2D::Start() {
  engine::Rigidbody2D* body = rb.Get();
  if (body == nullptr) return;
  const float u = engine::Random::value();
  const float r1 = randomForce.GetRandom();
  const float r2 = randomForce.GetRandom();
  // The extra draws u and w only choose signs; the y force keeps whatever sign its range gives.
  body->AddForce({u < 0.5f ? -r1 : r1, r2}, engine::ForceMode2D::Impulse);
  const float r3 = randomTorque.GetRandom();
  const float w = engine::Random::value();
  body->AddTorque(r3 * (w < 0.5f ? 1.0f : -1.0f), engine::ForceMode2D::Impulse);
}

void SimpleOscillate::Awake() { startPos = transform()->localPosition(); }

void SimpleOscillate::Update() {
  const float t = engine::Time::time() * oscillationSpeed;
  // Folds t into 0..2 and mirrors it around 1: t = 2.5 folds to 0.5 and gives p = 0.5, while t = 3
  // folds to 1 and gives p = 1.
  const float p = 1.0f - std::fabs(engine::Mathf::Clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f) - 1.0f);
  // Adding to the stored start rather than the current position keeps the offsets from piling up
  // frame by frame.
  transform()->SetLocalPosition(startPos + engine::Vector3(x.Lerp(p), y.Lerp(p), z.Lerp(p)));
}

engine::GameObject* TemplateSocketSpawner::Spawn() {
  const engine::GameObject* original = template_.Get();
  return original ? engine::Instantiate(*original, transform(), false) : nullptr;
}

void TemplateSocketSpawner::Awake() { Spawn(); }

engine::GameObject* TemplateSocketSpawner::PreviewSpawn() { return Spawn(); }

void RenderTextureCreator::Start() {
  if (engine::Transform* s = socket.Get()) {
    // Once detached, the socket no longer goes away with its former parent, so OnDestroy has to
    // destroy it.
    s->SetParent(nullptr, false);
    s->SetLocalScale({1000.0f, 1000.0f, 1000.0f});
  }
  // The picture has no depth buffer: this renderer draws in order and needs
  // none.
  texture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
  if (engine::RawImage* image = rawImage.Get()) {
    image->SetTexture(texture);
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  if (engine::Camera* cam = camera.Get()) cam->SetTargetTexture(texture);
}

void RenderTextureCreator::OnDestroy() {
  if (engine::Transform* s = socket.Get()) engine::Object::Destroy(s->gameObject());
  // The camera and the image are cleared only if they still use this texture; one assigned since
  // then stays.
  if (engine::Camera* cam = camera.Get(); cam && cam->targetTexture() == texture) cam->SetTargetTexture(nullptr);
  if (engine::RawImage* image = rawImage.Get(); image && image->texture() == texture) image->SetTexture(nullptr);
  texture.reset();
}

}  // namespace flipride
