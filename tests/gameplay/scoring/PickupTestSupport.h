/*
 * Supplies the pickup tests with gems and sounds they can inspect without scene assets or audio.
 * Templates point at the pickup controller passed in, so the gems copied from them report to it.
 * The pool set only connects its objects; a caller still has to initialise the pool controller
 * before it can hand out gems.
 */
#pragma once

// Gem templates, pools and a recording sound sampler made in code.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/scoring/CurrencyPickup.h"
#include "gameplay/scoring/CurrencyPool.h"
#include "gameplay/scoring/PickupController.h"
#include "gameplay/scoring/PoolController.h"

namespace pickuptest {

// Keeps every sample asked for; installed for the life of the object.
class RecordingSampler : public flipride::PlayerAudio::Sampler {
 public:
  // The sampler is set for the whole program, and the destructor clears it without restoring an
  // earlier one. Two of these must therefore not overlap, or the first to go also removes the
  // other.
  RecordingSampler() { flipride::PlayerAudio::SetSampler(this); }
  ~RecordingSampler() override { flipride::PlayerAudio::SetSampler(nullptr); }
  std::shared_ptr<flipride::PooledAudioSource> Play(flipride::AudioSampleID id, float, bool) override {
    played.push_back(static_cast<int>(id));
    // No audio source is made, so code under test receives a null pointer for each sound.
    return nullptr;
  }
  std::shared_ptr<flipride::PooledAudioSource> PlayLooping(flipride::AudioSampleID id, float) override {
    // Looping sounds go into the same list, in the order of the requests.
    return Play(id, 0.0f, false);
  }
  std::vector<int> played;
};

// A pickup template with a trigger circle.
inline flipride::CurrencyPickup* PickupTemplate(const std::string& name, flipride::PickupController* controller,
                                                std::int32_t gain = 1,
                                                flipride::CurrencyType type = flipride::CurrencyType::Soft) {
  engine::GameObject* root = engine::GameObject::CreateTemplate(name);
  root->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
  auto* pickup = root->AddComponent<flipride::CurrencyPickup>();
  // The controller is not owned here and has to live as long as its gems can be collected.
  pickup->pickupController = controller;
  pickup->gainOnPickup = gain;
  pickup->currencyType = type;
  return pickup;
}

// The scene's pool controller over two pools of `amount` gems each (single
// gems gain 1, double ones 2).
struct Pools {
  Pools(flipride::PickupController* controller, std::int32_t amount) {
    single = Pool("Gem Pool", PickupTemplate("Gem", controller, 1), amount);
    twice = Pool("Double Gem Pool", PickupTemplate("GemDouble", controller, 2), amount);
    controllerObject = engine::GameObject::Create("Pools");
    pools = controllerObject->AddComponent<flipride::PoolController>();
    pools->softCurrencyPool = single;
    pools->softDoubleCurrencyPool = twice;
  }

  static flipride::CurrencyPool* Pool(const std::string& name, flipride::CurrencyPickup* gem, std::int32_t amount) {
    auto* pool = engine::GameObject::Create(name)->AddComponent<flipride::CurrencyPool>();
    pool->template_ = gem;
    // The amount and the template are set after AddComponent has returned, so spawning has to wait
    // until the pools are initialised.
    pool->preSpawnAmount = amount;
    return pool;
  }

  flipride::CurrencyPool* single = nullptr;
  flipride::CurrencyPool* twice = nullptr;
  engine::GameObject* controllerObject = nullptr;
  flipride::PoolController* pools = nullptr;
};

}  // namespace pickuptest
