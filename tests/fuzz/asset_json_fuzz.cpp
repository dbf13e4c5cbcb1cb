// libFuzzer target on the JSON asset reader: asset files (fields of every
// kind, polymorphic values, references, prefabs) read by the asset database
// into the asset tests' types, and a scene file built from them. Built and
// run by scripts/fuzz.sh.
//
// Input: files separated by NUL bytes (which JSON text cannot hold); each
// file is its path on the first line, then its text. A file below
// "assets/scenes/" is the scene, built once the other files loaded. With
// FUZZ_SEEDS=DIR set, the target writes seeds made of the asset tests' data
// files into DIR at start-up.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/AssetTestTypes.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetDatabase;

constexpr std::string_view kScenePrefix = "assets/scenes/";
constexpr int kMaxSceneFrames = 64;

struct Input {
  std::vector<AssetDatabase::SourceText> assets;
  std::string scene;
  bool hasScene = false;
};

void AddFile(Input& input, std::string_view file) {
  const std::size_t newline = std::min(file.find('\n'), file.size());
  AssetDatabase::SourceText text{std::string(file.substr(0, newline)),
                                 std::string(file.substr(std::min(newline + 1, file.size())))};
  if (!input.hasScene && text.path.starts_with(kScenePrefix)) {
    input.scene = std::move(text.text);
    input.hasScene = true;
  } else {
    input.assets.push_back(std::move(text));
  }
}

Input Split(std::string_view data) {
  Input input;
  for (;;) {
    const std::size_t end = std::min(data.find('\0'), data.size());
    AddFile(input, data.substr(0, end));
    if (end == data.size()) return input;
    data.remove_prefix(end + 1);
  }
}

void BuildScene(engine::HeadlessEngine& engine, const AssetDatabase& db, const std::string& text) {
  fuzz::WriteFile(fuzz::ScratchFolder() / "Fuzz.json", text);
  engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(fuzz::ScratchFolder(), db));
  auto op = engine::SceneManager::LoadSceneAsync("Fuzz", engine::LoadSceneMode::Additive);
  for (int frame = 0; op && !op->isDone() && frame < kMaxSceneFrames; ++frame) engine.StepFrame();
  engine::SceneManager::SetSceneSource(nullptr);
}

void WriteSeeds(const std::string& dir) {
  const fs::path data = fs::path(assettest::DataDir());
  std::string all;
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string file = fs::relative(entry.path(), data).generic_string() + "\n" + fuzz::ReadFile(entry.path());
    fuzz::WriteFile(fs::path(dir) / ("file" + std::to_string(count++)), file);
    // Every asset with one scene: the broken ones would fail the others.
    const bool badScene = file.starts_with("assets/scenes/") && !file.starts_with("assets/scenes/Menu.json");
    if (!badScene) all += (all.empty() ? "" : std::string(1, '\0')) + file;
  }
  fuzz::WriteFile(fs::path(dir) / "all", all);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  assettest::RegisterTestTypes(engine::TypeRegistry::Global());
  fuzz::Start(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  engine::HeadlessEngine engine;
  AssetDatabase db;
  const bool loaded = db.LoadTexts(input.assets, "assets");
  // A load succeeds whole or adds nothing.
  if (!loaded && db.count() != 0) std::abort();
  if (loaded && input.hasScene) BuildScene(engine, db, input.scene);
  return 0;
}
