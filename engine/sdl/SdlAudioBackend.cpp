#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    if (error) *error = Mix_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  backend->mixer().SetOutputRate(kRate);
  Mix_HookMusic(&SdlAudioBackend::Fill, backend.get());
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread.
void SdlAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
  auto* b = static_cast<SdlAudioBackend*>(self);
  const int frames = bytes / static_cast<int>(kChannels * sizeof(std::int16_t));
  if (b->buffer_.size() < static_cast<std::size_t>(frames * kChannels)) b->buffer_.resize(frames * kChannels);
  b->mixer().Mix(b->buffer_.data(), frames);
  AudioMixer::ToPcm16(b->buffer_.data(), reinterpret_cast<std::int16_t*>(stream), frames * kChannels);
}

}  // namespace engine
