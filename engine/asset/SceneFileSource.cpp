/*
 * Lists the scene files of a folder once, gives them build indices, and loads one of them step by
 * step. BeginBuild hands out a SceneFileBuilder whose first Step reads and parses the file; later
 * ones create a limited number of objects each, and the last one resolves references and decides
 * between success and failure. CheckBuildOrder sends the scenes of the build order through the
 * same parsing, building and resolving until one fails, but as templates.
 */
#include "engine/asset/SceneFileSource.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/JsonValue.h"
#include "engine/asset/ObjectTreeBuilder.h"
#include "engine/platform/Log.h"

namespace engine {

class SceneFileBuilder : public ISceneBuilder {
 public:
  SceneFileBuilder(std::filesystem::path file, std::string shown, const AssetDatabase& assets, int perStep)
      : file_(std::move(file)), ctx_(std::move(shown), assets.types()), assets_(assets), perStep_(perStep) {
    ctx_.allowLocalRefs = true;
  }

  // With 64 objects per step and 150 objects, the first call parses, the second and third report
  // 64/150 and 128/150, and the fourth builds the last 22 and returns Done. The scene of the first
  // call is the one built into; later calls do not look at theirs.
  SceneBuildStatus Step(Scene scene, float& progress, std::string& error) override {
    if (!builder_) {
      if (!Parse(ObjectTreeBuilder::Target::Scene, scene)) return Fail(error);
      progress = 0.0f;
      // Reading the file is this frame's work.
      return SceneBuildStatus::InProgress;
    }
    builder_->Build(perStep_);
    // A scene without objects has a total of 0; the 1 avoids dividing by it.
    const int total = std::max(1, builder_->totalCount());
    progress = static_cast<float>(builder_->builtCount()) / static_cast<float>(total);
    if (!builder_->done()) return SceneBuildStatus::InProgress;
    ResolveRefs();
    // Field errors are looked at only here, after all objects and references, so that the log
    // shows them together.
    if (ctx_.failed()) return Fail(error);
    progress = 1.0f;
    return SceneBuildStatus::Done;
  }

  // Reads and builds the whole file at once, as templates that are destroyed
  // right after: the error line a load would fail with, or empty.
  std::string Check() {
    if (Parse(ObjectTreeBuilder::Target::Templates, Scene())) {
      builder_->Build(builder_->totalCount());
      ResolveRefs();
      builder_->DestroyBuilt();
    }
    return ctx_.failed() ? ErrorLine() : std::string();
  }

 private:
  void ResolveRefs() {
    assets_.ResolveAssetRefs(ctx_);
    builder_->ResolveLocalRefs();
  }

  std::string ErrorLine() const {
    if (ctx_.errors().empty()) return ctx_.file() + ": the scene could not be built";
    return FirstErrorLine(ctx_.errors().front(), ctx_.errorCount() - 1);
  }

  bool Parse(ObjectTreeBuilder::Target target, Scene scene) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
      ctx_.Error({}, "cannot be read");
      return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string parseError;
    if (!doc_.Parse(text.str(), parseError)) {
      ctx_.Error({}, "invalid JSON: " + parseError);
      return false;
    }
    const JsonValue doc = doc_.root();
    if (!doc.IsObject()) {
      ctx_.Error({}, "a scene file holds one JSON object with \"objects\"");
      return false;
    }
    for (const JsonMember& member : doc.Members()) {
      if (member.key != "objects") ctx_.Error(member.key, "unknown field");
    }
    std::vector<JsonValue> roots;
    std::vector<std::string> paths;
    if (std::optional<JsonValue> objects = doc.Find("objects")) {
      if (!objects->IsArray()) {
        jsonread::KindError(ctx_, "objects", "an array", *objects);
        return false;
      }
      for (size_t i = 0; i < objects->Size(); ++i) {
        roots.push_back(objects->At(i));
        paths.push_back(jsonread::Index("objects", i));
      }
    }
    builder_ = std::make_unique<ObjectTreeBuilder>(ctx_, std::move(roots), std::move(paths), target, scene);
    // Without "objects" the scene is simply empty. An unknown top-level key does not stop the
    // reading above, but makes this false before any object is created.
    return !ctx_.failed();
  }

  SceneBuildStatus Fail(std::string& error) {
    for (const std::string& e : ctx_.errors()) Debug::LogError(e);
    error = ErrorLine();
    return SceneBuildStatus::Failed;
  }

  std::filesystem::path file_;
  JsonReadContext ctx_;
  const AssetDatabase& assets_;
  int perStep_;
  JsonDocument doc_;
  // Holds a reference to ctx_ and views into doc_, so it is declared last and destroyed first.
  std::unique_ptr<ObjectTreeBuilder> builder_;
};

SceneFileSource::SceneFileSource(std::filesystem::path folder, const AssetDatabase& assets,
                                 std::vector<std::string> buildOrder)
    : folder_(std::move(folder)), assets_(&assets) {
  std::filesystem::path shown = folder_;
  if (shown.filename().empty()) shown = shown.parent_path();
  // "assets/scenes": the folder and its parent, as files are shown elsewhere.
  shownFolder_ = (shown.parent_path().filename() / shown.filename()).generic_string();

  std::vector<std::string> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") found.push_back(it->path().stem().string());
  }
  if (ec) listError_ = shownFolder_ + ": cannot list the scene folder: " + ec.message();
  // Directory order is unspecified; sorting makes the indices repeatable. It compares characters,
  // so "Level10" comes before "Level2".
  std::sort(found.begin(), found.end());
  // With files A, B and C and the order C, X, C, names_ becomes C, A, B, missing_ gets X and
  // buildOrderCount_ is 1. A missing name takes no index, so those after it move up.
  for (const std::string& name : buildOrder) {
    if (std::find(found.begin(), found.end(), name) == found.end()) {
      missing_.push_back(name);
    } else if (std::find(names_.begin(), names_.end(), name) == names_.end()) {
      names_.push_back(name);
    }
  }
  buildOrderCount_ = static_cast<int>(names_.size());
  for (const std::string& name : found) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  }
}

bool SceneFileSource::HasScene(std::string_view name) const { return GetBuildIndex(name) >= 0; }

int SceneFileSource::GetBuildIndex(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

std::string SceneFileSource::GetSceneName(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(names_.size())) return {};
  return names_[buildIndex];
}

// names_ was gathered at construction: a file added since gives null, and one removed since fails
// in the first Step.
std::unique_ptr<ISceneBuilder> SceneFileSource::BeginBuild(std::string_view name) {
  if (!HasScene(name)) return nullptr;
  return MakeBuilder(name);
}

std::string SceneFileSource::CheckBuildOrder() const {
  // A folder that cannot be listed would make names look missing, so that cause is reported first.
  if (!listError_.empty()) return listError_;
  if (!missing_.empty()) return ShownFile(missing_.front()) + ": scene in the build order is missing";
  for (int i = 0; i < buildOrderCount_; ++i) {
    if (std::string error = MakeBuilder(names_[i])->Check(); !error.empty()) return error;
  }
  return {};
}

std::string SceneFileSource::ShownFile(std::string_view name) const {
  return shownFolder_ + "/" + std::string(name) + ".json";
}

// The step size is copied into the builder, so SetObjectsPerStep affects only builds begun
// afterwards.
std::unique_ptr<SceneFileBuilder> SceneFileSource::MakeBuilder(std::string_view name) const {
  return std::make_unique<SceneFileBuilder>(folder_ / (std::string(name) + ".json"), ShownFile(name), *assets_,
                                            objectsPerStep_);
}

}  // namespace engine
