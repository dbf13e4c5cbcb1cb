/*
 * Builds the world in which tests ride the bike. The constructor registers the types, adds three
 * run assets made in code, then loads the JSON texts of two asset folders into the same database.
 * SpawnTrack instantiates a track prefab and steps one frame, after which the host and player
 * accessors look up live objects through the track and the loaded player state. RideUntilX drives
 * the engine from there.
 */
#include "gameplay/player/BikeWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/Prefab.h"
#include "engine/input/TouchInput.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/track/TrackRideHost.h"

namespace flipride {
namespace {

// Each path is rebuilt relative to the project, so a file X.json in the bike folder is named
// "assets/bike/X.json", in line with the "assets" root passed to LoadTexts. Subfolders are not
// entered, and a missing folder throws.
std::vector<engine::AssetDatabase::SourceText> ReadFolder(const std::filesystem::path& root, const std::string& sub) {
  std::vector<engine::AssetDatabase::SourceText> out;
  for (const auto& entry : std::filesystem::directory_iterator(root / sub)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    out.push_back({"assets/" + sub + "/" + entry.path().filename().string(), text.str()});
  }
  return out;
}

// The database takes ownership; the returned pointer is only borrowed from it.
template <class T>
T* AddAsset(engine::AssetDatabase& db, const std::string& name) {
  auto asset = std::make_unique<T>();
  asset->SetName(name);
  return static_cast<T*>(db.Add(std::move(asset)));
}

}  // namespace

BikeWorld::BikeWorld(double frameDelta) : engine(frameDelta) {
  engine::RegisterEngineTypes(types);
  RegisterGameplayTypes(types);
  db = std::make_unique<engine::AssetDatabase>(types);
  runState = AddAsset<RunState>(*db, "RunState");
  endState = AddAsset<RunEndState>(*db, "RunEndState");
  startState = AddAsset<RunStartState>(*db, "RunStartState");
  runState->runEndState = endState;
  runState->runStartState = startState;

  const std::filesystem::path assets = std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets";
  auto files = ReadFolder(assets, "bike");
  auto tracks = ReadFolder(assets, "tracks");
  files.insert(files.end(), tracks.begin(), tracks.end());
  if (!db->LoadTexts(files, "assets")) {
    std::string all;
    for (const auto& e : db->errors()) all += e + "\n";
    throw std::runtime_error("bike assets failed to load:\n" + all);
  }
  // This asset comes from the loaded texts, so it can be looked up only after LoadTexts.
  playerState = db->Find<PlayerState>("PlayerState");
  runState->playerState = playerState;
  touch = std::make_shared<engine::ScriptedTouchSource>();
  engine::TouchInput::AddSource(touch);
}

BikeWorld::~BikeWorld() = default;

engine::GameObject* BikeWorld::SpawnTrack(const std::string& name, bool startRide) {
  auto* prefab = db->Find<engine::Prefab>("tracks/" + name);
  if (!prefab || !prefab->root()) throw std::runtime_error("no track " + name);
  if (!startRide) {
    // The flag is changed on the prefab so that the instance already starts with it, and is put
    // back below so that later spawns ride as usual.
    if (auto* h = prefab->root()->GetComponent<TrackRideHost>()) h->startOnStart = false;
  }
  track = engine::Instantiate(*prefab->root());
  if (!startRide) prefab->root()->GetComponent<TrackRideHost>()->startOnStart = true;
  engine.StepFrame();
  return track;
}

TrackRideHost* BikeWorld::host() const { return track ? track->GetComponent<TrackRideHost>() : nullptr; }

Player* BikeWorld::player() const { return playerState ? playerState->GetPlayer() : nullptr; }

void BikeWorld::RideUntilX(float x, int maxFrames) {
  engine.StepUntil(
      [&] {
        // The null test must come first, since the later ones dereference the player. A caller
        // that needs to know why the ride stopped has to check for itself.
        const Player* p = player();
        return !p || p->IsDead() || !runState->IsRunning() || p->transform()->position().x > x;
      },
      maxFrames);
}

}  // namespace flipride
