/*
 * Runs the audio back end that records its mix to a file, then reads the file back as raw samples.
 * Update is given frame deltas directly, so the length of the recording depends on them alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FileAudioBackend.h"

namespace {

// The file is read as bare 16-bit samples in the machine's byte order, with no header to skip. A
// single leftover byte would be dropped by the division.
std::vector<std::int16_t> ReadPcm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> pcm(bytes.size() / sizeof(std::int16_t));
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(std::int16_t));
  return pcm;
}

// The recording follows the frames' deltas, not the wall clock: a second of
// frames is a second of sound, the fractions carried from frame to frame.
TEST(FileAudioBackendTest, EachFrameWritesItsDeltaOfTheMixOnTheEnginesClock) {
  const auto path = std::filesystem::temp_directory_path() / "flipride-file-audio-test.raw";
  {
    auto backend = engine::FileAudioBackend::Open(path.string(), nullptr);
    ASSERT_TRUE(backend);
    auto tone = std::make_shared<std::vector<float>>(44100, 0.5f);
    const int voice = backend->CreateVoice();
    backend->mixer().SetClip(voice, tone, 44100);
    backend->mixer().Play(voice, 0.0);
    // Each delta is worth 44100 / 60 = 735 frames, 44100 in all. The checks allow one frame of
    // rounding, which is two samples.
    for (int frame = 0; frame < 60; ++frame) backend->Update(1.0 / 60.0);
    // A zero or negative delta must neither write sound nor move the clock back.
    backend->Update(0.0);
    backend->Update(-1.0);
    EXPECT_NEAR(backend->audioTime(), 1.0, 1.0 / 44100.0);
  }
  // The inner scope has ended the back end's life by now, so the recording is finished before it
  // is read.
  const std::vector<std::int16_t> pcm = ReadPcm(path);
  std::filesystem::remove(path);
  ASSERT_NEAR(static_cast<double>(pcm.size()), 2 * 44100.0, 2.0);
  EXPECT_GT(pcm[1000], 0) << "the clip is heard";
}

TEST(FileAudioBackendTest, AFileThatCannotBeMadeIsNamed) {
  std::string error;
  EXPECT_FALSE(engine::FileAudioBackend::Open("/nonexistent-folder/x.raw", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.raw: "), std::string::npos) << error;
}

}  // namespace
