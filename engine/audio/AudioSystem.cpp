/*
 * Owns the current back end, makes a null one on demand and updates it from an input hook. The
 * generation rises with each swap, which is how holders of voices learn that theirs are stale.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  int hookId = -1;
  unsigned generation = 0;
  bool resetConnected = false;
};

AudioState& S() {
  static AudioState state;
  if (!state.resetConnected) {
    state.resetConnected = true;
    Engine::onReset().Connect([] {
      // Forgetting the id makes the next backend() call add the hook again.
      state.hookId = -1;
      if (dynamic_cast<NullAudioBackend*>(state.backend.get())) {
        state.backend.reset();
        ++state.generation;
      }
    });
  }
  return state;
}

// The clock of the null back end moves with the frames.
void EnsureHook(AudioState& s) {
  if (s.hookId >= 0) return;
  s.hookId = Engine::AddHook(EngineHook::Input, [] {
    // Looked up at each run, so a replacement is updated too; it can be null between a Reset and
    // the next backend() call.
    if (AudioBackend* b = S().backend.get()) b->Update(Time::unscaledDeltaTime());
  });
}

}  // namespace

AudioBackend& AudioSystem::backend() {
  AudioState& s = S();
  if (!s.backend) {
    s.backend = std::make_unique<NullAudioBackend>();
    ++s.generation;
  }
  EnsureHook(s);
  return *s.backend;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> next) {
  AudioState& s = S();
  s.backend = std::move(next);
  ++s.generation;
  // Makes a null back end when `next` was null, and ensures that the hook exists.
  backend();
}

unsigned AudioSystem::generation() { return S().generation; }

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(&backend()); }

}  // namespace engine
