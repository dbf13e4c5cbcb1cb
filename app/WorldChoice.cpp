/*
 * Checks that a requested world can be played and, once the core reports that it is initialized,
 * marks it in the save data as unlocked and selected. SelectOnStart just keeps the number in a
 * static slot and registers SelectPending, so it has to be called before that event.
 */
#include "app/WorldChoice.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/lifecycle/Core.h"
#include "engine/asset/AssetDatabase.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

namespace {

std::int32_t& Pending() {
  static std::int32_t world = -1;
  return world;
}

void SelectPending() {
  // Taking the number leaves -1 behind, so a second event changes nothing.
  const std::int32_t world = std::exchange(Pending(), -1);
  auto* state = engine::AssetDatabase::Main().Find<WorldSavedData>(WorldSavedData::KEY);
  if (world < 0 || state == nullptr) return;
  // Progress is never lowered: with world 4 unlocked, asking for world 2 keeps 4 and selects 2.
  state->SetHighestUnlockedWorld(std::max(state->HighestUnlockedWorld(), world));
  state->SetHighestWorldSelected(std::max(state->HighestWorldSelected(), world));
  state->SetSelectedWorld(world);
  std::cout << "[world] world " << world << " unlocked and selected" << std::endl;
}

}  // namespace

std::string WorldChoice::Check(std::int32_t world, const engine::AssetDatabase& db) {
  const auto* settings = db.Find<WorldSettings>("World" + std::to_string(world));
  if (settings == nullptr) {
    const std::size_t count = db.FindAll<WorldSettings>().size();
    return "game: --world " + std::to_string(world) + ": no such world (the worlds are 0 to " +
           std::to_string(count == 0 ? 0 : count - 1) + ")";
  }
  if (settings->isComingSoon) return "game: --world " + std::to_string(world) + ": that world is coming soon";
  return {};
}

void WorldChoice::SelectOnStart(std::int32_t world) {
  Pending() = world;
  ZK::Core::OnInitialized.AddListener(ZK::Callback<>{&SelectPending});
}

}  // namespace flipride
