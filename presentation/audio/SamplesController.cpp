/*
 * Plays library samples by id on sources from a process-wide pool, and keeps the volume and the
 * on/off switch in step with the stored preferences. Initialize has to run first, since it
 * supplies the settings, the library and the pool. A play looks up the entry, applies its
 * concurrency limit, takes a source and starts a random sample on it. The source comes back
 * through ReleaseSource when it is released with cleanup.
 */
#include "presentation/audio/SamplesController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log/DevLog.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "presentation/audio/AudioService.h"

namespace ZK::Audio {

namespace {

// Relative comparison: near 0.8 the tolerance is 8e-7. The tiny floor matters at zero, where the
// relative part is 0 and the strict less-than would call 0 and 0 different.
bool Approximately(float a, float b) {
  const float bound =
      std::max(1.0e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < bound;
}

}  // namespace

SamplesController::~SamplesController() {
  if (pool) pool->Detach(this);
}

void SamplesController::Initialize(AudioServiceSettings::Samples& sampleSettings, AudioService& owner) {
  service = &owner;
  settings = &sampleSettings;
  // Needs settings to be set already, because a new pool takes its template and prewarm count from
  // them.
  EnsurePool();
  SaveSystem::BaseSaveController* prefs = owner.Preferences();
  // Volume goes before the switch because a changed volume also sets the switch. On a new
  // controller, a stored volume of 0.5 with the switch stored as off ends at 0.5 and off; the
  // reverse order would turn samples back on.
  SetSampleVolume(prefs ? prefs->GetFloat(KEY_VOLUME, volume) : volume);
  SetSamplesEnabled(prefs ? prefs->GetBool(KEY_ENABLED, enabled) : enabled);
}

// The first controller builds the pool and prewarms it; a later one finds it alive and only binds
// itself as the new owner.
void SamplesController::EnsurePool() {
  if (!pool) {
    engine::GameObject* holder = engine::GameObject::Create(POOL_OBJECT);
    engine::Object::DontDestroyOnLoad(holder);
    AudioSourcePool* made = holder->AddComponent<AudioSourcePool>();
    made->useTransformAsParent = true;
    made->template_ = settings->template_;
    pool = made;
    made->Initialize(this);
    Prewarm(*made, settings->prewarmSources);
    return;
  }
  pool->Initialize(this);
}

// Takes all sources before giving any back. Returning each at once could let the next Activate
// reuse it, leaving fewer than `count` idle sources.
void SamplesController::Prewarm(AudioSourcePool& sources, int count) {
  std::vector<PooledAudioSource*> made;
  for (int i = 0; i < count; ++i) {
    if (PooledAudioSource* source = sources.Activate(true)) made.push_back(source);
  }
  for (PooledAudioSource* source : made) sources.Deactivate(source, true);
}

void SamplesController::OnServiceDisable() {
  if (!pool) return;
  pool->ClearActive();
  pool->DestroyInactive();
}

const AudioSampleLibrary& SamplesController::Samples() const {
  static const AudioSampleLibrary kEmpty;
  return settings ? settings->library : kEmpty;
}

// A value nearly equal to the current one is neither stored nor passed on. Otherwise the switch
// follows the volume: 0 turns samples off, and raising it again turns them on.
void SamplesController::SetSampleVolume(float value) {
  if (Approximately(value, volume)) return;
  volume = value;
  if (SaveSystem::BaseSaveController* prefs = service ? service->Preferences() : nullptr) {
    prefs->SetFloat(KEY_VOLUME, value);
  }
  SetSamplesEnabled(volume > 0.0f);
}

void SamplesController::SetSamplesEnabled(bool value) {
  if (value == enabled) return;
  enabled = value;
  onEnabledChanged.Raise(value);
  if (SaveSystem::BaseSaveController* prefs = service ? service->Preferences() : nullptr) {
    prefs->SetBool(KEY_ENABLED, value);
  }
  if (enabled || !pool) return;
  // Iterates over its own vector because each Release comes back through ReleaseSource and changes
  // the pool's active list. Stop callbacks run here as well.
  const std::vector<PooledAudioSource*> playing = pool->ActiveSources();
  for (auto it = playing.rbegin(); it != playing.rend(); ++it) (*it)->Release(true);
}

void SamplesController::ReleaseSource(PooledAudioSource* source) {
  if (pool) pool->Deactivate(source, true);
}

const AudioSampleEntry* SamplesController::Find(AudioSampleID id) const {
  // Ids of 0 and below give null without a log entry; only a positive id missing from the library
  // is logged.
  if (static_cast<std::int32_t>(id) <= 0) return nullptr;
  const AudioSampleEntry* entry = nullptr;
  if (!Samples().TryGetValue(id, entry)) {
    DevLog::Log(CATEGORY, "Could not find '{0}' in library", id);
    return nullptr;
  }
  return entry;
}

// Counts every source the pool has handed out, whatever it plays.
bool SamplesController::AdmitUnderLimit(const AudioSampleEntry& entry) const {
  // With a limit of 3 and three sources out, IgnoreNext refuses the play, RemoveFirst releases the
  // oldest (running its callback) and None lets a fourth start.
  if (!pool || pool->ActiveCount() < entry.limit) return true;
  switch (entry.limitType) {
    case ConcurrencyType::IgnoreNext:
      return false;
    case ConcurrencyType::RemoveFirst:
      if (PooledAudioSource* oldest = pool->OldestActive()) oldest->Release(true);
      return true;
    case ConcurrencyType::None:
      return true;
  }
  return true;
}

// Needs an entry with at least one sample. The result refers into the entry's list, so it is valid
// only as long as that list is unchanged.
const AudioSample& SamplesController::PickSample(const AudioSampleEntry& entry) const {
  const int count = static_cast<int>(entry.samples.size());
  return entry.samples[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

PooledAudioSource* SamplesController::Play(AudioSampleID id, float delay, SampleCallback callbackWhenDone,
                                           bool autoCleanup) {
  return Play(id, DefaultPosition(), delay, std::move(callbackWhenDone), autoCleanup);
}

PooledAudioSource* SamplesController::Play(AudioSampleID id, engine::Vector3 worldPosition, float delay,
                                           SampleCallback callbackWhenDone, bool autoCleanup) {
  const AudioSampleEntry* entry = Find(id);
  // The limit is applied before Activate, so the new source does not count against itself and one
  // freed by RemoveFirst is already back in the pool.
  if (!entry || !pool || !AdmitUnderLimit(*entry)) return nullptr;
  PooledAudioSource* source = pool->Activate(false);
  if (!source) return nullptr;
  if (source->Play(PickSample(*entry), worldPosition, delay, std::move(callbackWhenDone), autoCleanup)) return source;
  // A source that refused to play goes back, or it would keep counting as active. The callback
  // does not run when null is returned.
  pool->Deactivate(source, true);
  return nullptr;
}

PooledAudioSource* SamplesController::PlayLooping(AudioSampleID id, float delay) {
  return PlayLooping(id, DefaultPosition(), delay);
}

// Loops skip the concurrency check and get no release timer, so the caller has to keep the
// returned source to stop the sound.
PooledAudioSource* SamplesController::PlayLooping(AudioSampleID id, engine::Vector3 worldPosition, float delay) {
  const AudioSampleEntry* entry = Find(id);
  if (!entry || !pool) return nullptr;
  PooledAudioSource* source = pool->Activate(false);
  if (!source) return nullptr;
  if (source->PlayLooping(PickSample(*entry), worldPosition, delay)) return source;
  pool->Deactivate(source, true);
  return nullptr;
}

}  // namespace ZK::Audio
