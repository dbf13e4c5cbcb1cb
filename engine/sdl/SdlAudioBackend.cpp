/*
 * Opens an SDL sound device and feeds it from the mixer. Open sets the mixer's rate, registers
 * Fill as the device's callback and starts playback; from then on SDL calls Fill on its own thread
 * whenever it wants more samples.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  backend->mixer().SetOutputRate(kRate);
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  // 1024 frames at 44100 Hz are about 23 ms of sound per callback.
  want.samples = kBufferFrames;
  want.callback = &SdlAudioBackend::Fill;
  want.userdata = backend.get();
  // No changes allowed: SDL converts to whatever the device takes.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (backend->device_ == 0) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused, so Fill is not called for sound until this line.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Waits for a running callback, so the mixer is no longer read after it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread.
void SdlAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
  auto* b = static_cast<SdlAudioBackend*>(self);
  // A frame is one sample for each channel, 4 bytes here: 4096 bytes make 1024 frames and 2048
  // samples.
  const int frames = bytes / static_cast<int>(kChannels * sizeof(std::int16_t));
  // Grows only, so after the first callbacks the audio thread normally allocates nothing.
  if (b->buffer_.size() < static_cast<std::size_t>(frames * kChannels)) b->buffer_.resize(frames * kChannels);
  b->mixer().Mix(b->buffer_.data(), frames);
  AudioMixer::ToPcm16(b->buffer_.data(), reinterpret_cast<std::int16_t*>(stream), frames * kChannels);
}

}  // namespace engine
