#pragma once

#include <deque>
#include <memory>

#include "core/lifecycle/OrderedBehaviour.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/effects/ParticleBrain.h"

namespace flipride {

enum class EffectID : std::int32_t { Invalid = 0, SoftCurrencyPickup = 1000 };
ENGINE_ENUM_NAMES(EffectID, Invalid, SoftCurrencyPickup)

// A component that turns requests into effects of its controlled component.
template <class TControl, class TRequest>
class EffectStarter : public engine::Component {
 public:
  engine::Ref<TControl> control;
  engine::Ref<engine::Transform> effectTransform;

  void Awake() override {
    if (control && !effectTransform) effectTransform = control->transform();
  }
  virtual void Queue(const TRequest& request) = 0;

 protected:
  EffectStarter() = default;
  EffectStarter(const EffectStarter& other)
      : engine::Component(other), control(other.control), effectTransform(other.effectTransform) {}
  void RemapReferences(const engine::CloneContext& context) override {
    control = context.Remap(control);
    effectTransform = context.Remap(effectTransform);
  }
};

// Requests queued at any time (physics callbacks included) and handled, in
// arrival order, in the next frame's update; idle (disabled) in between.
template <class TRequest>
class ParticleEffectStarter : public EffectStarter<engine::ParticleSystem, TRequest> {
 public:
  void Awake() override {
    engine::ParticleSystem* ps = this->control.Get();
    if (!ps) {
      this->SetEnabled(false);
      return;
    }
    particleBrain = std::make_unique<ParticleBrain>(ps);
    particleBrain->SetupForBursting();
    if (!this->effectTransform) this->effectTransform = ps->transform();
    this->SetEnabled(false);
  }
  void Queue(const TRequest& request) override {
    if (!particleBrain) return;
    bursts.push_back(request);
    this->SetEnabled(true);
  }
  void Update() override {
    if (this->control) {
      while (!bursts.empty()) {
        TRequest next = bursts.front();
        bursts.pop_front();
        HandleBurst(next);
      }
    }
    this->SetEnabled(false);
  }
  virtual void HandleBurst(const TRequest& request) = 0;
  std::size_t queued() const { return bursts.size(); }

 protected:
  ParticleEffectStarter() = default;
  ParticleEffectStarter(const ParticleEffectStarter& other) : EffectStarter<engine::ParticleSystem, TRequest>(other) {}

  std::unique_ptr<ParticleBrain> particleBrain;
  std::deque<TRequest> bursts;
};

struct SingleShotData {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  float scale = 0.0f;
};

// One particle at the requested place and scale.
class SingleShotEffect : public ParticleEffectStarter<SingleShotData> {
 public:
  EffectID id = EffectID::Invalid;

  template <class V>
  void Fields(V& v) {
    v("control", control);
    v("effectTransform", effectTransform);
    v("id", id);
  }

  SingleShotEffect() = default;
  SingleShotEffect(const SingleShotEffect& other) : ParticleEffectStarter<SingleShotData>(other), id(other.id) {}

  void HandleBurst(const SingleShotData& data) override;
};

// Fires one-shot effects by id; the last one initialised is Instance.
class EffectController : public OrderedBehaviour {
 public:
  static EffectController* Instance() { return instance_.Get(); }

  std::vector<engine::Ref<SingleShotEffect>> effects;

  template <class V>
  void Fields(V& v) {
    v("effects", effects);
  }

  EffectController() = default;
  EffectController(const EffectController& other) : OrderedBehaviour(other), effects(other.effects) {}
  void RemapReferences(const engine::CloneContext& context) override {
    for (auto& e : effects) e = context.Remap(e);
  }

  void Initialize() override { instance_ = this; }
  // The first effect of the id gets the request; an unknown id does nothing.
  void Fire(EffectID id, const SingleShotData& data);

 private:
  static inline engine::Ref<EffectController> instance_;
};

// A feedback step that fires a one-shot effect at the feedback's position.
class FeedbackEffect : public engine::FeedbackStep {
 public:
  EffectID id = EffectID::Invalid;
  float scale = 1.0f;
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("id", id);
    v("scale", scale);
    v("offset", offset);
  }

  std::string DefaultLabel() const override { return "Effect"; }
  // The controller is looked up once for the whole process.
  static void ForgetController() { init = false; }

 protected:
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;

 private:
  static inline engine::Ref<EffectController> controller;
  static inline bool init = false;
};

// Marks objects that builds keep enabled; it does nothing at run time.
class EnableOnBuild : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace flipride
