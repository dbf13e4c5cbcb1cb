// Cost of an empty headless frame with a populated scene.
#include <benchmark/benchmark.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"

namespace {

// The Update does next to nothing, so the measured time is mainly the engine's own work of running
// a frame over many components.
struct Trivial : engine::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

void BM_HeadlessFrames(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  constexpr int kFrames = 10000;
  engine::HeadlessEngine engine;
  for (int i = 0; i < objects; ++i) engine::GameObject::Create("Object")->AddComponent<Trivial>();
  engine.StepFrame();  // Start runs once, outside the measured frames
  for (auto _ : state) {
    engine.StepFrames(kFrames);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  // The rate flag divides the frames by the elapsed time and the invert flag turns that over,
  // giving seconds per frame: 10,000 frames in 0.5 s show as 50 us.
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_HeadlessFrames)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
