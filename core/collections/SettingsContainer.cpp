/*
 * Hands the shared settings slot from container to container as scenes change, and finds the
 * current world's settings through an index callback held outside any container, so it outlives
 * them.
 */
#include "core/collections/SettingsContainer.h"

#include <utility>

#include "core/log/DevLog.h"

namespace ZK {

namespace {
SettingsContainer::WorldIndexSource& IndexSource() {
  static SettingsContainer::WorldIndexSource source;
  return source;
}
}  // namespace

void SettingsContainer::Initialize() {
  if (HasInstance() && !takeOverInstance) return;
  SetInstance(this);
  TimeFormatSettings::SetInstance(&timeFormatSettings);
}

void SettingsContainer::OnDestroy() {
  // A container that lost the slot to a later one must leave that one's registrations alone.
  if (Instance() != this) return;
  TimeFormatSettings::SetInstance(nullptr);
  ReleaseInstance(this);
}

void SettingsContainer::SetCurrentWorldIndexSource(WorldIndexSource source) { IndexSource() = std::move(source); }

engine::Asset* SettingsContainer::CurrentWorldSettings() const {
  const WorldIndexSource& source = IndexSource();
  if (!source) {
    DevLog::LogError(this, CATEGORY, "No world manager reports the current world");
    return nullptr;
  }
  const std::int32_t index = source();
  // With 3 worlds, 0 to 2 pass; -1 is caught before the cast would make it a huge unsigned index.
  if (index < 0 || static_cast<std::size_t>(index) >= worldSettings.size()) {
    DevLog::LogError(this, CATEGORY, "No world settings for world index {0} ({1} worlds)", index, worldSettings.size());
    return nullptr;
  }
  return worldSettings[static_cast<std::size_t>(index)].Get();
}

}  // namespace ZK
