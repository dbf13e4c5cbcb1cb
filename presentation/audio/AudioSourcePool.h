#pragma once

#include "core/collections/TemplatePool.h"
#include "presentation/audio/PooledAudioSource.h"

namespace ZK::Audio {

// The pool of sample sources: every instance it makes is initialised with
// the pool's controller as soon as it exists.
class AudioSourcePool : public TemplatePool<PooledAudioSource> {
 public:
  IPooledAudioController* controller = nullptr;

  // Hides and queues the sources handed out, then adopts `owner`.
  void Initialize(IPooledAudioController* owner);
  void Initialize() override { TemplatePool<PooledAudioSource>::Initialize(); }
  // `owner` is going away: its sources, handed out or not, forget it (a
  // late stop then only silences them) and play no more until adopted again.
  void Detach(const IPooledAudioController* owner);

  // The sources handed out, oldest first.
  PooledAudioSource* OldestActive() const;
  std::vector<PooledAudioSource*> ActiveSources() const;
  // Instances made since the pool exists.
  int createdCount() const { return created_; }

 protected:
  PooledAudioSource* InstantiateTemplate() override;

 private:
  int created_ = 0;
};

}  // namespace ZK::Audio
