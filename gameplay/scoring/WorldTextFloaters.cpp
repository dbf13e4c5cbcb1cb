/*
 * Spawns floating texts and animates them from their age alone. Spawn picks position and angle,
 * copies the template and calls Show, which resets the state; Update then feeds frame time to
 * Step, which derives size, height and opacity and destroys the object at the end.
 */
#include "gameplay/scoring/WorldTextFloaters.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/TextRenderer.h"

namespace flipride {

namespace {

constexpr float kTwoPi = 6.283185307f;

// A quick overshoot to the full size.
float Pop(float t) {
  if (t >= 1.0f) return 1.0f;
  // Starts at 0, passes the full size (1.125 at t 0.5) and ends at 1.
  return 1.0f + 0.25f * std::sin(t * 3.14159265f) - (1.0f - t) * (1.0f - t) * (1.0f - t);
}

}  // namespace

void WorldTextFloater::Show(engine::Vector3 position, float scale, float angle, const std::string& text) {
  anchor_ = position;
  scale_ = scale;
  age_ = 0.0f;
  cutAt_ = -1.0f;
  if (auto* label = GetComponent<engine::TextRenderer>()) {
    // An empty text leaves the label as the template has it.
    if (!text.empty()) label->SetText(text);
    baseAlpha_ = label->color().a;
  }
  transform()->SetPosition(position);
  transform()->SetAngle(angle);
  Step(0.0f);
}

void WorldTextFloater::CutShort() {
  // Only the first call counts; a repeat does not restart the shrinking.
  if (cutAt_ < 0.0f) cutAt_ = age_;
}

void WorldTextFloater::SetWorldAnchor(engine::Vector3 position) {
  anchor_ = position;
  // A zero step moves the text at once without ageing it.
  Step(0.0f);
}

void WorldTextFloater::Step(float deltaTime) {
  age_ += deltaTime;
  const float life = std::clamp(age_ / lifetime, 0.0f, 1.0f);
  float s = scale_ * Pop(popTime > 0.0f ? age_ / popTime : 1.0f);
  if (cutAt_ >= 0.0f) s *= std::max(0.0f, 1.0f - (age_ - cutAt_) / panicZeroScaleTime);
  transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
  // Rises fast, then slows: at half its life it has covered 75% of `rise`, 0.9 of 1.2.
  transform()->SetPosition(anchor_ + engine::Vector3(0.0f, rise * (1.0f - (1.0f - life) * (1.0f - life)), 0.0f));
  if (auto* label = GetComponent<engine::TextRenderer>()) {
    engine::Color c = label->color();
    // Full opacity until 70% of the life, then a linear fade: half is left at 85%.
    c.a = baseAlpha_ * std::clamp((1.0f - life) / 0.3f, 0.0f, 1.0f);
    label->SetColor(c);
  }
  const bool over = life >= 1.0f || (cutAt_ >= 0.0f && age_ - cutAt_ >= panicZeroScaleTime);
  // Zero steps never destroy, so Show and SetWorldAnchor leave the object alive for their caller.
  if (over && deltaTime > 0.0f) engine::Object::Destroy(gameObject());
}

void WorldTextFloater::Update() { Step(engine::Time::deltaTime()); }

engine::Vector3 WorldTextFloaters::SpawnOffset(const engine::GameObject* spawner) const {
  const FloaterSpawnPoint* point = spawner ? spawner->GetComponent<FloaterSpawnPoint>() : nullptr;
  return point ? point->spawnOffset : engine::Vector3{};
}

IFloatingText* WorldTextFloaters::Spawn(const engine::GameObject* floaterTemplate, const engine::GameObject* spawner,
                                        engine::Vector3 worldPos, float scale, const std::string& text) {
  if (!floaterTemplate) return nullptr;
  const FloaterSpawnPoint* point = spawner ? spawner->GetComponent<FloaterSpawnPoint>() : nullptr;
  engine::Vector3 at = worldPos;
  float angle = 0.0f;
  if (point) {
    const float a = engine::Random::Range(0.0f, kTwoPi);
    // The square root counters the crowding around the centre that an evenly drawn radius would
    // cause.
    const float r = point->randomOffset.GetRandom() * std::sqrt(engine::Random::value());
    at = at + point->spawnOffset + engine::Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
    angle = point->randomAngleDegrees.GetRandom();
    if (engine::Random::value() < point->chanceToFlipAngle) angle = -angle;
  }
  engine::GameObject* made = engine::Instantiate(*floaterTemplate, at, 0.0f);
  auto* floater = made->GetComponent<WorldTextFloater>();
  // A template without a floater still animates, using the default timings.
  if (!floater) floater = made->AddComponent<WorldTextFloater>();
  floater->Show(at, scale, angle, text);
  return floater;
}

}  // namespace flipride
