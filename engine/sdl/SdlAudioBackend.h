#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device through SDL's own audio: the device (44.1 kHz, 16-bit
// stereo) pulls the mixer from SDL's audio thread. Our mixer does all the
// mixing, so no decoder library is loaded for it. SDL_AUDIODRIVER chooses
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

  std::uint32_t device_ = 0;
  std::vector<float> buffer_;
};

}  // namespace engine
