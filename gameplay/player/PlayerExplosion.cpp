/*
 * Runs a death explosion from spawn to removal. PlayerExplosion colours its parts, gives each a
 * random life and enters itself in a shared list that caps how many wrecks exist. Each part then
 * shrinks and destroys itself, and the explosion follows once its last child is gone.
 * ExplosionScatter separately gives the rigid bodies their starting motion.
 */
#include "gameplay/player/PlayerExplosion.h"

#include <algorithm>
#include <cmath>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "gameplay/player/BikeCosmetics.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ElementColors.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

// Shared by all explosions and ordered by age, because Register appends at the end.
std::vector<engine::Ref<engine::GameObject>>& Instances() {
  static std::vector<engine::Ref<engine::GameObject>> list;
  return list;
}

}  // namespace

void PlayerExplosionPart::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void PlayerExplosionPart::Setup(float disappearLength, float despawnHeight) {
  // currentTime counts down from the full life, while disappearTime keeps that life as the divisor
  // for the progress.
  disappearTime = currentTime = disappearLength;
  despawnBelow = despawnHeight;
}

void PlayerExplosionPart::Step(float deltaTime) {
  // Checked before the life, so a part that was never set up is still removed when it falls too
  // low.
  if (transform()->position().y < despawnBelow) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (disappearTime < 0.0f) return;
  // A part set up with no life at all is gone at once (there is no fraction
  // of a zero life to scale by).
  if (disappearTime <= 0.0f) {
    engine::Object::Destroy(gameObject());
    return;
  }
  currentTime -= deltaTime;
  // Progress runs from 0 to 1. With a life of 8 and 6 seconds left it is (8 - 6) / 8 = 0.25, which
  // the default linear curve turns into scale 0.75.
  const float s = animationScale.Evaluate((disappearTime - currentTime) / disappearTime);
  // A part shrunk to nothing is gone: its look cannot be seen any more and
  // its colliders would be too small for the physics.
  if (currentTime <= 0.0f || s < kVanishedScale) {
    engine::Object::Destroy(gameObject());
    return;
  }
  transform()->SetLocalScale(engine::Vector3(s, s, s));
}

void PlayerExplosionPart::Update() { Step(engine::Time::deltaTime()); }

const std::vector<engine::Ref<engine::GameObject>>& PlayerExplosion::deathInstances() { return Instances(); }
void PlayerExplosion::ForgetDeathInstances() { Instances().clear(); }

void PlayerExplosion::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void PlayerExplosion::Awake() {
  // A template is only the source for clones, so it must not play the sound or take a place in the
  // list.
  if (gameObject()->isTemplate()) return;
  const RunState* run = runState.Get();
  if (!run || !run->Mode()) return;
  const RunEndState* end = run->RunEndState();
  // Outside a running run the sound plays only if the run ended by a reset.
  if (run->IsRunning() || (end && end->deathReason == DeathReason::RunReset))
    PlayerAudio::Play(AudioSampleID::Bike_Death);
  SetVisuals();
  Register();
}

void PlayerExplosion::SetVisuals() {
  const ModeVisualSettings* settings = ModeVisualsOf(runState.Get());
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleColorCard* card = cards ? cards->SelectedColorCard() : nullptr;
  // Stays null without a card service or a selected card; the parts are still passed to
  // SetCardColors with it.
  engine::Material* material = card ? card->GetItem(card->CurrentRank()) : nullptr;
  engine::MaterialPropertyBlock block;
  for (const auto& part : parts) {
    if (!part) continue;
    if (settings && part->mesh) settings->SetCardColors(block, *part->mesh, material);
    // Drawn per part, so the pieces vanish at different moments.
    part->Setup(disappearLength.GetRandom(), despawnBelow);
  }
}

void PlayerExplosion::Register() {
  auto& list = Instances();
  // Dead references go first, so the cap counts only existing wrecks.
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& g) { return !g; });
  list.emplace_back(gameObject());
  while (list.size() > kMaxAlive) {
    engine::GameObject* oldest = list.front().Get();
    // Removed from the list before it is destroyed, so the wreck's OnDestroy finds no entry of its
    // own left to erase.
    list.erase(list.begin());
    if (oldest) engine::Object::Destroy(oldest);
  }
}

void PlayerExplosion::Update() {
  for (const engine::Transform* child : transform()->children()) {
    // A child already marked for destruction counts as gone.
    if (child && !child->gameObject()->IsDestroyPending()) return;
  }
  // Leaves the list right away, so a finished wreck no longer takes one of the kMaxAlive places.
  std::erase_if(Instances(),
                [this](const engine::Ref<engine::GameObject>& g) { return !g || g.Get() == gameObject(); });
  engine::Object::Destroy(gameObject());
}

void PlayerExplosion::OnDestroy() {
  std::erase_if(Instances(),
                [this](const engine::Ref<engine::GameObject>& g) { return !g || g.Get() == gameObject(); });
}

void ExplosionScatter::Start() {
  const PlayerState* player = engine::AssetDatabase::Main().Find<PlayerState>("PlayerState");
  const engine::Vector2 carried =
      player && player->HasPlayer() ? player->GetVelocity() * inheritVelocity : engine::Vector2{};
  for (engine::Rigidbody2D* body : gameObject()->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    const float a = engine::Random::Range(0.0f, 6.2831853f);
    // The bias tilts the direction: angle 0 with bias 0.6 gives (1, 0.6), normalized to about
    // (0.86, 0.51). Normalizing keeps the strength up to `force` alone.
    engine::Vector2 dir{std::cos(a), std::sin(a) + upwardBias};
    dir = dir.normalized();
    // Set before the impulse, which adds to it; the other way round would wipe the impulse out.
    body->SetVelocity(carried);
    // Scaling by mass makes the speed change equal `force` for light and heavy pieces: force 5 on
    // mass 2 is an impulse of 10, a change of 5.
    body->AddForce(dir * force.GetRandom() * body->mass(), engine::ForceMode2D::Impulse);
    // With torque 2 the spin lies between -360 and 360.
    body->SetAngularVelocity(engine::Random::Range(-torque, torque) * 180.0f);
  }
}

}  // namespace flipride
