#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Records the game's sound to a file as raw signed 16-bit stereo at the
// mixer's rate (44.1 kHz), mixed on the engine's clock: each frame writes
// exactly its unscaled delta of sound, so a headless run's recording is the
// same however loaded the machine is.
class FileAudioBackend : public AudioBackend {
 public:
  // Null, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<FileAudioBackend> Open(const std::string& path, std::string* error);

  const char* name() const override { return "file"; }
  void Update(double unscaledDelta) override;

 private:
  FileAudioBackend() = default;

  std::ofstream out_;
  std::vector<float> mixed_;
  std::vector<std::int16_t> pcm_;
};

}  // namespace engine
