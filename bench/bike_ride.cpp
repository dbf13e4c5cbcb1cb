// Ten minutes of riding the test track headless, the bike steered by the
// autoplay policy and the track restarting after each ride: the cost of the
// physics step, of the bike's logic around it, and the simulated-to-real
// time ratio. Run by hand: build/bench/bike_ride

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/track/TrackRideHost.h"

#ifndef FLIPRIDE_SOURCE_DIR
#define FLIPRIDE_SOURCE_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;
using flipride::RunState;

// Collects the .json files lying directly in the bike and tracks folders, without descending
// further. Each text is labelled with its path under assets/, whatever the real root is. A missing
// folder makes directory_iterator throw.
std::vector<engine::AssetDatabase::SourceText> ReadAssets(const std::filesystem::path& root) {
  std::vector<engine::AssetDatabase::SourceText> out;
  for (const char* sub : {"bike", "tracks"}) {
    for (const auto& entry : std::filesystem::directory_iterator(root / sub)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      out.push_back({std::string("assets/") + sub + "/" + entry.path().filename().string(), text.str()});
    }
  }
  return out;
}

// The database takes ownership, so the returned pointer is borrowed and must not be deleted. The
// downcast holds because the object was just made as a T.
template <class T>
T* AddAsset(engine::AssetDatabase& db, const char* name) {
  auto asset = std::make_unique<T>();
  asset->SetName(name);
  return static_cast<T*>(db.Add(std::move(asset)));
}

// Three stamps cut each step into logic and physics; the sums are in seconds. If last, beforeStep
// and afterStep fall at 0, 40 and 100 us and the contacts end at 110 us, physics gains 60 us and
// logic 40 + 10 = 50 us.
struct StepTimes {
  Clock::time_point last, beforeStep, afterStep;
  double logic = 0.0, physics = 0.0;
  long steps = 0;
};

void BM_RideTenMinutes(benchmark::State& state) {
  constexpr double kSimulated = 600.0;
  constexpr double kFrame = 1.0 / 60.0;
  for (auto _ : state) {
    engine::HeadlessEngine headless(kFrame);
    StepTimes t;
    // Added before the physics world exists, so it runs before its step.
    engine::Engine::AddHook(engine::EngineHook::Input, [&t] { t.last = Clock::now(); });
    // Closes the logic stretch that began at the frame's input or, when a frame holds a second
    // step, at the end of the previous step's contacts.
    engine::Engine::AddHook(engine::EngineHook::PhysicsStep, [&t] {
      t.beforeStep = Clock::now();
      t.logic += std::chrono::duration<double>(t.beforeStep - t.last).count();
    });

    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    flipride::RegisterGameplayTypes(types);
    engine::AssetDatabase db(types);
    auto* run = AddAsset<RunState>(db, "RunState");
    auto* end = AddAsset<flipride::RunEndState>(db, "RunEndState");
    auto* start = AddAsset<flipride::RunStartState>(db, "RunStartState");
    run->runEndState = end;
    run->runStartState = start;
    if (!db.LoadTexts(ReadAssets(std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets"), "assets")) {
      state.SkipWithError("bike assets failed to load");
      return;
    }
    // This state is not added in code above, so it can be looked up and linked to the run only
    // once the texts are loaded.
    auto* playerState = db.Find<flipride::PlayerState>("PlayerState");
    run->playerState = playerState;
    auto* track = db.Find<engine::Prefab>("tracks/test");
    // Set on the prefab's root before it is instantiated, so that the copy starts with this delay.
    track->root()->GetComponent<flipride::TrackRideHost>()->restartDelay = 0.5f;

    engine::GameObject* instance = engine::Instantiate(*track->root());
    auto* autoplay = instance->AddComponent<flipride::BikeAutoplay>();
    autoplay->onlyWithAutoplay = false;
    autoplay->playerState = playerState;
    // Called for its side effect: the physics world is created here, between the two PhysicsStep
    // hooks, so its step runs after the first and before the second. Moving this line would put
    // the step's cost outside the physics figure.
    engine::Physics2D::world();
    engine::Engine::AddHook(engine::EngineHook::PhysicsStep, [&t] {
      t.afterStep = Clock::now();
      t.physics += std::chrono::duration<double>(t.afterStep - t.beforeStep).count();
    });
    engine::Engine::AddHook(engine::EngineHook::Contacts, [&t] {
      // Contact callbacks are the bike's logic too; they end the step.
      t.last = Clock::now();
      t.logic += std::chrono::duration<double>(t.last - t.afterStep).count();
      ++t.steps;
    });

    // 600 s at 60 frames a second gives 36,000 frames.
    const int frames = static_cast<int>(kSimulated / kFrame);
    // Only the frames are timed; loading the assets and building the track stay outside.
    const auto begin = Clock::now();
    headless.StepFrames(frames);
    const double real = std::chrono::duration<double>(Clock::now() - begin).count();
    auto* host = instance->GetComponent<flipride::TrackRideHost>();

    state.SetIterationTime(real);
    state.counters["steps"] = static_cast<double>(t.steps);
    state.counters["rides"] = host ? host->RidesStarted() : 0;
    // The two costs are averaged over physics steps, while frame_us below is averaged over frames.
    // If the ride took 9 s of real time, frame_us would be 250 and simulated_to_real about 66.7.
    state.counters["physics_us_per_step"] = 1e6 * t.physics / static_cast<double>(t.steps);
    state.counters["bike_logic_us_per_step"] = 1e6 * t.logic / static_cast<double>(t.steps);
    state.counters["frame_us"] = 1e6 * real / frames;
    state.counters["simulated_to_real"] = kSimulated / real;
  }
}
// Manual time makes the benchmark report the value given to SetIterationTime, leaving out the
// setup inside the loop. One iteration is already the whole ride.
BENCHMARK(BM_RideTenMinutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
