// The cost of drawing one busy frame of a run with the software renderer at
// 540x960 (the road, the bike with its trail, three death explosions, 200
// particles and a compliment), as p50 and p99 per frame (target: under 4 ms
// p99), then the same frame with the game's bloom, printing the bloom pass's
// own p50 and p99 (its budget at 60 frames a second is 2.5 ms; the bloom
// check makes it cheaper on a machine that misses it). A second scene is a
// UI grid of 30 card cells, each showing a vehicle in a colour of the game
// (target: under 4 ms p99). The windowed
// game's frame rate is measured by scripts/bench-render.sh (under Xvfb on a
// machine without a display). Run by hand: build/bench/render_frame

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/Smoke.h"
#include "app/ConfigAssets.h"
#include "app/RegisterGameTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Profiler.h"
#include "engine/render/BloomPass.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWorldArt.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "presentation/ui/WorldArtCopy.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

// The test track ridden a while, then three wrecks, a cloud of particles and
// a compliment beside the bike.
bool BuildBusyRun(const std::function<void(int)>& step) {
  engine::Random::InitState(17);  // the same frame every run, to compare pictures
  flipride::RegisterGameTypes(engine::TypeRegistry::Global());
  auto& db = engine::AssetDatabase::Main();
  // Loaded once per process: the second benchmark reuses the assets.
  if (!db.Find<engine::Prefab>("tracks/test") &&
      !flipride::LoadConfigAssets(fs::path(FLIPRIDE_SOURCE_DIR) / "assets").empty()) {
    return false;
  }
  auto* track = db.Find<engine::Prefab>("tracks/test");
  auto* wreck = db.Find<engine::Prefab>("bike/effects/Death_Explosion");
  auto* state = db.Find<flipride::PlayerState>("PlayerState");
  if (!track || !wreck || !state) return false;
  engine::Instantiate(*track->root());
  step(150);
  if (!state->HasPlayer()) return false;
  const engine::Vector3 bike = state->Position();
  for (int i = 0; i < 3; ++i) engine::Instantiate(*wreck->root(), bike + engine::Vector3(-1.5f * i, 0.5f, 0), 0.0f);
  engine::GameObject* cloud = engine::GameObject::Create("Cloud");
  cloud->transform()->SetPosition(bike + engine::Vector3(1.5f, 1.5f, 0));
  auto* ps = cloud->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startLifetime = engine::MinMaxCurve(100.0f);
  ps->main.startSpeed = engine::MinMaxCurve(0.0f);
  ps->shape.radius = 3.0f;
  ps->Emit(200);
  engine::GameObject* text = engine::GameObject::Create("Compliment");
  text->transform()->SetPosition(bike + engine::Vector3(0, 2.5f, 0));
  auto* label = text->AddComponent<engine::TextRenderer>();
  label->SetText("Double Flip!");
  label->SetFontSize(64);
  label->SetCharacterSize(0.011f);
  step(10);
  return true;
}

// With FLIPRIDE_BENCH_PNG set to a folder, the busy frame is written there
// as busy.png and busy_bloom.png, to compare pictures before and after a
// change to the renderer.
void SaveFrame(const engine::SdlCanvas& canvas, const char* name) {
  const char* dir = std::getenv("FLIPRIDE_BENCH_PNG");
  if (dir && *dir) canvas.SavePng((fs::path(dir) / name).string());
}

// One frame drawn and timed; the frame's profiler totals are taken.
double TimedFrame() {
  const auto start = Clock::now();
  engine::RenderSystem::RenderFrame();
  const double t = std::chrono::duration<double>(Clock::now() - start).count();
  engine::Profiler::EndFrame();
  return t;
}

// The busy frame drawn `iterations` times as timed by the benchmark, then
// as many times with the main camera blooming as the game's does.
void BM_SoftwareFrame(benchmark::State& state) {
  engine::HeadlessEngine headless;
  engine::SdlCanvas canvas;
  if (!canvas.Open(540, 960).empty() || !BuildBusyRun([&](int n) { headless.StepFrames(n); })) {
    state.SkipWithError("the busy run could not be built");
    return;
  }
  auto* profile = engine::AssetDatabase::Main().Find<engine::PostProcessProfile>("GamePostProcess");
  engine::Camera* camera = engine::Camera::main();
  if (!profile || !camera) {
    state.SkipWithError("no camera or no bloom profile");
    return;
  }
  camera->SetPostProcess(nullptr);
  engine::RenderSystem::SetBackend(canvas.backend());
  engine::RenderSystem::RenderFrame();  // glyphs and textures made once
  std::vector<double> frames;
  for (auto _ : state) {
    frames.push_back(TimedFrame());
    state.SetIterationTime(frames.back());
  }
  SaveFrame(canvas, "busy.png");
  state.counters["frame_p50_ms"] = 1e3 * Percentile(frames, 0.50);
  state.counters["frame_p99_ms"] = 1e3 * Percentile(frames, 0.99);

  camera->SetPostProcess(profile);
  const int count = static_cast<int>(frames.size());
  engine::ProfilerRecorder bloomTimes("Scripts", engine::BloomPass::MARKER, count);
  engine::Profiler::EndFrame();
  std::vector<double> bloomed;
  for (int i = 0; i < count; ++i) bloomed.push_back(TimedFrame());
  SaveFrame(canvas, "busy_bloom.png");
  std::vector<double> passes;
  for (std::int64_t ns : bloomTimes.Samples()) passes.push_back(static_cast<double>(ns) * 1e-9);
  state.counters["bloomed_frame_p50_ms"] = 1e3 * Percentile(bloomed, 0.50);
  state.counters["bloomed_frame_p99_ms"] = 1e3 * Percentile(bloomed, 0.99);
  state.counters["bloom_p50_ms"] = 1e3 * Percentile(passes, 0.50);
  state.counters["bloom_p99_ms"] = 1e3 * Percentile(passes, 0.99);
  engine::RenderSystem::SetBackend(nullptr);
}
BENCHMARK(BM_SoftwareFrame)->Iterations(benchsmoke::FullOrSmoke(600, 20))->UseManualTime()->Unit(benchmark::kMillisecond);

// Loaded afresh: the templates of the assets belong to the engine they
// were loaded under, gone with the busy run's.
bool LoadGameAssets() {
  flipride::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::AssetDatabase::Main().Clear();
  return flipride::LoadConfigAssets(fs::path(FLIPRIDE_SOURCE_DIR) / "assets").empty();
}

engine::RectTransform* Cell(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

// 30 cells in a 5 x 6 grid: a card panel and its vehicle, each vehicle the
// game's prefab in one of the colour cards' colours, as a card shows it.
bool BuildCardGrid(const std::function<void(int)>& step) {
  if (!LoadGameAssets()) return false;
  auto& db = engine::AssetDatabase::Main();
  std::vector<engine::Prefab*> vehicles;
  for (engine::Prefab* p : db.FindAll<engine::Prefab>()) {
    if (p->name().rfind("cosmetics/vehicles/", 0) == 0) vehicles.push_back(p);
  }
  std::vector<engine::Material*> colors;
  for (engine::Material* m : db.FindAll<engine::Material>()) {
    if (m->name().rfind("COL_", 0) == 0 && m->name().ends_with("/0")) colors.push_back(m);
  }
  if (vehicles.empty() || colors.empty()) return false;
  std::sort(vehicles.begin(), vehicles.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
  std::sort(colors.begin(), colors.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.11f, 0.09f, 0.2f, 1});
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  const engine::Vector2 cell(100, 140), gap(6, 12);
  for (int i = 0; i < 30; ++i) {
    const engine::Vector2 at(gap.x + (i % 5) * (cell.x + gap.x), -gap.y - (i / 5) * (cell.y + gap.y) - 24);
    engine::RectTransform* card = Cell("Card", canvas->transform(), at, cell);
    card->gameObject()->AddComponent<engine::Image>()->SetColor({0.25f, 0.22f, 0.42f, 1});
    engine::RectTransform* art = Cell("Vehicle", card->transform(), {4, -24}, {cell.x - 8, cell.y - 48});
    flipride::ShowInWorldArt(*art->gameObject()->AddComponent<engine::UIWorldArt>(),
                             *vehicles[i % vehicles.size()]->root(), colors[(i * 7) % colors.size()]);
  }
  step(5);
  return true;
}

void BM_UICardGrid(benchmark::State& state) {
  engine::HeadlessEngine headless;
  engine::SdlCanvas canvas;
  if (!canvas.Open(540, 960).empty() || !BuildCardGrid([&](int n) { headless.StepFrames(n); })) {
    state.SkipWithError("the card grid could not be built");
    return;
  }
  engine::RenderSystem::RenderFrame();  // the art is drawn from its sources once
  size_t triangles = 0;
  for (const engine::DrawCommand& c : engine::RenderSystem::nullBackend().lastFrame()) triangles += c.indices.size() / 3;
  state.counters["commands"] = static_cast<double>(engine::RenderSystem::nullBackend().lastFrame().size());
  state.counters["triangles"] = static_cast<double>(triangles);
  engine::RenderSystem::SetBackend(canvas.backend());
  std::vector<double> frames;
  for (auto _ : state) {
    frames.push_back(TimedFrame());
    state.SetIterationTime(frames.back());
  }
  SaveFrame(canvas, "ui_cards.png");
  state.counters["frame_p50_ms"] = 1e3 * Percentile(frames, 0.50);
  state.counters["frame_p99_ms"] = 1e3 * Percentile(frames, 0.99);
  engine::RenderSystem::SetBackend(nullptr);
}
BENCHMARK(BM_UICardGrid)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
