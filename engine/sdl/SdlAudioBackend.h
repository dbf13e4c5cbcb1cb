#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device through SDL2_mixer: the device (44.1 kHz, 16-bit
// stereo) pulls the mixer from SDL's audio thread. SDL_AUDIODRIVER chooses
// the driver as usual ("disk" writes the output to a file instead).
class SdlAudioBackend : public AudioBackend {
 public:
  // Null, with the reason in `error`, when no device opens.
  static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
  ~SdlAudioBackend() override;

  const char* name() const override { return "sdl"; }

 private:
  SdlAudioBackend() = default;
  static void Fill(void* self, unsigned char* stream, int bytes);

  std::vector<float> buffer_;
};

}  // namespace engine
