#pragma once

// Pieces the fuzz targets share: seed files and a scratch folder.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"

namespace fuzz {

inline void WriteFile(const std::filesystem::path& path, std::string_view data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// Start-up of every target: quiet logs (a run prints millions of lines
// otherwise), and with FUZZ_SEEDS=DIR set, the target's seeds written into DIR.
inline void Start(void (*writeSeeds)(const std::string& dir)) {
  engine::Debug::SetStderrEnabled(false);
  if (const char* dir = std::getenv("FUZZ_SEEDS")) writeSeeds(dir);
}

// A seed of a target whose first input byte picks what the rest is.
inline void WriteSeed(const std::string& dir, const std::string& name, std::uint8_t mode,
                      std::span<const std::uint8_t> data) {
  std::string bytes(1, static_cast<char>(mode));
  bytes.append(reinterpret_cast<const char*>(data.data()), data.size());
  WriteFile(std::filesystem::path(dir) / name, bytes);
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh folder of this process under the temporary directory, removed
// when the process exits normally (a crash leaves it for inspection).
inline const std::filesystem::path& ScratchFolder() {
  struct Scratch {
    std::filesystem::path path;
    Scratch() {
      std::string pattern = (std::filesystem::temp_directory_path() / "flipride-fuzz-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) std::abort();
      path = pattern;
    }
    ~Scratch() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace fuzz
