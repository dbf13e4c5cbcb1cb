/*
 * Queues burst positions and, in Update, moves the system to each in turn and plays it or starts
 * an emission routine. The overloads that take a place only queue it, while the one taking an
 * amount starts its routine directly, wherever the system stands.
 */
#include "presentation/effects/ParticleStarter.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace flipride {

// Leaves out the queue and particleMain, which points into the original's system; Awake sets the
// copy's own.
ParticleStarter::ParticleStarter(const ParticleStarter& other)
    : engine::Component(other),
      system(other.system),
      justPlay(other.justPlay),
      burstAmount(other.burstAmount),
      betweenDelay(other.betweenDelay),
      emitBursts(other.emitBursts) {}

void ParticleStarter::Awake() {
  if (system) particleMain = &system->main;
}

void ParticleStarter::Burst(int amount) {
  if (!system || !isActiveAndEnabled()) return;
  if (amount < 0) amount = system->main.maxParticles;
  StartRoutine(BurstRoutine(amount));
}

engine::Routine ParticleStarter::BurstRoutine(int amount) {
  if (HasEmitArray()) {
    // Iterates over a copy because the routine pauses between entries and emitBursts may change
    // meanwhile. The amount plays no part here.
    const std::vector<DelayedBurst> list = emitBursts;
    for (const DelayedBurst& b : list) {
      // The default delay of -1 emits without waiting.
      if (b.delay >= -0.1f) co_await engine::WaitForSeconds{b.delay};
      if (system) system->Emit(b.emit);
    }
    co_return;
  }
  if (betweenDelay > -1.0f) {
    while (amount > 0) {
      // The system is checked again after each pause, as it may have gone. An amount of 3 with a
      // 0.5 s pause emits at about 0, 0.5 and 1 s.
      if (system) system->Emit(1);
      --amount;
      co_await engine::WaitForSeconds{betweenDelay};
    }
    co_return;
  }
  if (system) system->Emit(amount);
  co_await engine::NextFrame{};
}

void ParticleStarter::Burst(const engine::Component& at) { bursts.push_back(at.transform()->position()); }

void ParticleStarter::Burst(engine::Vector3 position) { bursts.push_back(position); }

void ParticleStarter::Burst(const engine::Collision2D& collision) {
  // Prefers the first contact point, then the collision's transform; with neither, nothing is
  // queued.
  if (collision.contactCount() > 0) {
    const engine::Vector2 p = collision.GetContact(0).point;
    bursts.push_back({p.x, p.y, 0.0f});
  } else if (const engine::Transform* t = collision.transform()) {
    bursts.push_back(t->position());
  }
}

void ParticleStarter::Burst(const ZK::ScorePosition& score) { bursts.push_back(score.position); }

void ParticleStarter::Update() {
  if (bursts.empty()) return;
  // Emptying the queue before the loop leaves a position queued during it for the next Update.
  const std::vector<engine::Vector3> queued = std::move(bursts);
  bursts.clear();
  for (const engine::Vector3& at : queued) {
    if (!system) break;
    system->transform()->SetPosition(at);
    if (justPlay) {
      system->Play();
    } else {
      Burst(burstAmount);
    }
  }
}

}  // namespace flipride
