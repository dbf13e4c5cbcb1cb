/*
 * Each Update mixes the frames due for the elapsed time as floats, converts them to 16 bits and
 * appends them to the file that Open created.
 */
#include "engine/audio/FileAudioBackend.h"

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
constexpr int kChannels = 2;
}  // namespace

std::unique_ptr<FileAudioBackend> FileAudioBackend::Open(const std::string& path, std::string* error) {
  std::unique_ptr<FileAudioBackend> backend(new FileAudioBackend());
  backend->out_.open(path, std::ios::binary | std::ios::trunc);
  if (!backend->out_) {
    if (error) *error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  return backend;
}

void FileAudioBackend::Update(double unscaledDelta) {
  const int frames = FramesFor(unscaledDelta);
  if (frames <= 0) return;
  // A frame holds one sample per channel: 735 frames make 1470 samples, or 2940 bytes in the file.
  const auto samples = static_cast<std::size_t>(frames) * kChannels;
  mixed_.resize(samples);
  pcm_.resize(samples);
  mixer().Mix(mixed_.data(), frames);
  AudioMixer::ToPcm16(mixed_.data(), pcm_.data(), static_cast<int>(samples));
  out_.write(reinterpret_cast<const char*>(pcm_.data()), static_cast<std::streamsize>(samples * sizeof(std::int16_t)));
  // Hands each update's sound to the system, so little is lost if the process ends abruptly.
  out_.flush();
}

}  // namespace engine
