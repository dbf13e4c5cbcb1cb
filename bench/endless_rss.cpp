// Sixty minutes of simulated endless play of the shipped game headless under
// autoplay (fixed seeds): the peak resident set, the resident set at the
// fifth minute and its growth after it. Run by hand: build/bench/endless_rss
// (scripts/endless-rss.sh checks the figures against their limits).

#include <benchmark/benchmark.h>

#include "bench/EndlessSession.h"
#include "bench/Smoke.h"

namespace {

using namespace endlessbench;

void BM_EndlessHourRss(benchmark::State& state) {
  const int kMinutes = benchsmoke::FullOrSmoke(60, 6);
  const int framesPerMinute = static_cast<int>(60.0 / kFrame);
  for (auto _ : state) {
    Session session(fs::temp_directory_path() / "flipride-bench-endless-rss");
    if (!session.ok()) {
      state.SkipWithError("the game's assets failed to load");
      return;
    }
    double peak = 0.0, atFifth = 0.0, peakAfterFifth = 0.0;
    for (int minute = 1; minute <= kMinutes; ++minute) {
      bool spawned = false;
      for (int f = 0; f < framesPerMinute; ++f) session.Frame(spawned);
      const double rss = RssMegabytes();
      peak = std::max(peak, rss);
      if (minute == 5) atFifth = rss;
      if (minute > 5) peakAfterFifth = std::max(peakAfterFifth, rss);
    }
    state.counters["runs"] = session.runs();
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_minute5_MB"] = atFifth;
    state.counters["rss_growth_after_minute5_MB"] = peakAfterFifth - atFifth;
  }
}
BENCHMARK(BM_EndlessHourRss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
