/*
 * Ties pooled sample sources to a controller: new instances get it when made, and queued ones when
 * a controller is adopted.
 */
#include "presentation/audio/AudioSourcePool.h"

namespace ZK::Audio {

void AudioSourcePool::Initialize(IPooledAudioController* owner) {
  // Set before the base set-up, as instances made from then on take this pointer in
  // InstantiateTemplate.
  controller = owner;
  Initialize();
  for (const auto& item : inactive) {
    if (item) item->Initialize(owner);
  }
}

void AudioSourcePool::Detach(const IPooledAudioController* owner) {
  // A former owner that leaves late must not cut off the controller that replaced it.
  if (owner != controller) return;
  controller = nullptr;
  for (const auto& item : active) {
    if (item) item->Initialize(nullptr);
  }
  for (const auto& item : inactive) {
    if (item) item->Initialize(nullptr);
  }
}

PooledAudioSource* AudioSourcePool::OldestActive() const {
  for (const auto& item : active) {
    if (item) return item.Get();
  }
  return nullptr;
}

std::vector<PooledAudioSource*> AudioSourcePool::ActiveSources() const {
  // A snapshot, so a caller can stop sources while walking it even if that changes the active
  // list.
  std::vector<PooledAudioSource*> out;
  for (const auto& item : active) {
    if (item) out.push_back(item.Get());
  }
  return out;
}

PooledAudioSource* AudioSourcePool::InstantiateTemplate() {
  PooledAudioSource* item = TemplatePool<PooledAudioSource>::InstantiateTemplate();
  if (item) {
    ++created_;
    item->Initialize(controller);
  }
  return item;
}

}  // namespace ZK::Audio
