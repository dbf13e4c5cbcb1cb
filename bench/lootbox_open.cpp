// 100,000 openings of a box of three drop-table slots over the game's cards
// and droppers with a fixed seed: openings per second, and the rarity of
// the dropped cards next to the shares of the box's table. The player owns
// a spread of cards (Common, Rare and Epic ranks), so a rolled rarity
// without a candidate falls to the highest one left. Legendary never drops
// by the rules, not the content: a cosmetic's rarity is its rank and its
// Legendary rank comes with its last copy, so no Legendary card can take
// one; the table's Legendary share lands on Epic here, and on the excess
// card for a player who owns a maxed card.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/lifecycle/Core.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/GameCardService.h"
#include "economy/lootboxes/LootboxService.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

#ifndef FLIPRIDE_SOURCE_DIR
#define FLIPRIDE_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;
using ZK::CardSystem::CardRarity;
using ZK::LootBoxing::LootboxService;

constexpr int kOpenings = 100000;
constexpr int kSeed = 7;

// Copies by card position: 0 (Common), 2 (Rare), 8 (Epic).
void GiveSpreadOfCards() {
  const std::uint32_t copies[] = {0, 2, 8};
  std::size_t i = 0;
  for (ZK::CardSystem::ICardCollection* collection : ZK::CardSystem::CardService::Collections()) {
    if (collection->Type() == ZK::CardSystem::CardType::Currency) continue;
    for (ZK::CardSystem::ICard* card : collection->SelectBaseCards([](const ZK::CardSystem::ICard&) { return true; })) {
      card->Add(copies[i++ % 3], "Cheat");
    }
  }
}

ZK::LootBoxing::Lootbox& TableBox(const ZK::LootBoxing::LootboxSettings& settings) {
  static ZK::LootBoxing::Lootbox box;
  box.SetName("Bench_Table");
  box.definition.id = ZK::LootboxID("Bench_Table");
  box.definition.serviceTable = false;
  box.definition.dropTable = settings.defaultDropTable;
  box.definition.cosmetics = 3;
  for (int i = 0; i < 3; ++i) {
    ZK::LootBoxing::DropSlot slot;
    slot.SetDropperID("Drop_Table");
    box.definition.basicSlots.push_back(slot);
  }
  return box;
}

void BM_LootboxOpenings(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "flipride-bench-lootbox";
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Application::SetDataPathOverride(data.string());
  engine::Debug::SetStderrEnabled(false);
  auto& types = engine::TypeRegistry::Global();
  flipride::RegisterGameTypes(types);
  flipride::ConnectNeighbours();
  auto db = std::make_unique<engine::AssetDatabase>(types);
  ZK::Core* core = db->LoadFolder(fs::path(FLIPRIDE_SOURCE_DIR) / "assets") ? db->Find<ZK::Core>("Core") : nullptr;
  if (!core) {
    state.SkipWithError("the game's assets did not load");
    return;
  }
  core->Initialize();
  LootboxService* service = LootboxService::Instance();
  ZK::LootBoxing::LootboxCollection* boxes = ZK::LootBoxing::LootboxCollection::Instance();
  if (!service || !boxes || !service->Settings()) {
    state.SkipWithError("no lootbox service");
    return;
  }
  GiveSpreadOfCards();
  ZK::LootBoxing::Lootbox& box = TableBox(*service->Settings());
  boxes->assets->push_back(engine::Ref<ZK::LootBoxing::Lootbox>(&box));
  boxes->Initialize();
  engine::XorShiftRandomSource random(kSeed);
  service->SetRandomSource(&random);
  service->AddToQueue(&box, "Cheat");

  std::map<CardRarity, long> dropped;
  long copies = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kOpenings; ++i) {
      const ZK::LootBoxing::LootBoxResult* result = service->OpenNext();
      for (const ZK::LootBoxing::DropResult& r : result->resultRegular) {
        const ZK::CardSystem::ICard& card = ZK::CardSystem::CardIDMath::GetCard(r.id);
        if (card.Type() == ZK::CardSystem::CardType::Currency) continue;
        dropped[card.Rarity()] += r.count;
        copies += r.count;
      }
      service->SetOpeningResult(std::nullopt);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["openings_per_second"] = kOpenings / seconds;
  }
  long weights = 0;
  for (const auto& row : box.definition.dropTable.table) weights += row.weight;
  std::printf("%-10s %10s %10s\n", "rarity", "dropped", "table");
  for (const auto& row : box.definition.dropTable.table) {
    std::printf("%-10s %9.2f%% %9.2f%%\n", std::string(engine::EnumToName(row.type)).c_str(),
                copies ? 100.0 * static_cast<double>(dropped[row.type]) / static_cast<double>(copies) : 0.0,
                100.0 * row.weight / static_cast<double>(weights));
  }
  core->Shutdown();
  flipride::DisconnectNeighbours();
  engine::Debug::SetStderrEnabled(true);
}

}  // namespace

BENCHMARK(BM_LootboxOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
