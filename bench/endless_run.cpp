// Ten minutes of simulated endless play of the shipped game headless under
// autoplay (fixed seeds): boot, menu and endless runs on world 0's road, one
// after the other. Counters: simulated seconds per wall second, the frame
// time of logic and physics (p50, p99) and the frames that spawn a road
// chunk (p50, max). Run by hand: build/bench/endless_run

#include <benchmark/benchmark.h>

#include "bench/EndlessSession.h"
#include "bench/Smoke.h"

namespace {

using namespace endlessbench;

void BM_EndlessTenMinutes(benchmark::State& state) {
  const double kSimulated = benchsmoke::FullOrSmoke(600.0, 60.0);
  const int frames = static_cast<int>(kSimulated / kFrame);
  for (auto _ : state) {
    Session session(fs::temp_directory_path() / "flipride-bench-endless");
    if (!session.ok()) {
      state.SkipWithError("the game's assets failed to load");
      return;
    }
    std::vector<double> all, spawning;
    all.reserve(static_cast<std::size_t>(frames));
    double real = 0.0;
    for (int f = 0; f < frames; ++f) {
      bool spawned = false;
      const double t = session.Frame(spawned);
      real += t;
      all.push_back(t);
      if (spawned) spawning.push_back(t);
    }
    state.SetIterationTime(real);
    state.counters["runs"] = session.runs();
    state.counters["simulated_to_real"] = kSimulated / real;
    state.counters["frame_p50_us"] = 1e6 * Percentile(all, 0.50);
    state.counters["frame_p99_us"] = 1e6 * Percentile(all, 0.99);
    state.counters["chunk_spawns"] = static_cast<double>(spawning.size());
    state.counters["chunk_spawn_frame_p50_us"] = 1e6 * Percentile(spawning, 0.50);
    state.counters["chunk_spawn_frame_max_us"] = 1e6 * Percentile(spawning, 1.0);
  }
}
BENCHMARK(BM_EndlessTenMinutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
