/*
 * Keeps the received remote values as parsed versioned entries and answers lookups by version.
 * Each receipt that holds data rebuilds the list. Both lookups scan it, leave out entries above
 * the expected version and order the rest through HighestFirst.
 */
#include "services/remote/AnalyticsRemoteData.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/remote/BaseRemoteSettingsController.h"

namespace flipride {

namespace {

// The stable sort keeps the received order among equal versions.
std::vector<VersionedRemoteData> HighestFirst(std::vector<VersionedRemoteData> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const VersionedRemoteData& a, const VersionedRemoteData& b) {
    return a.Version() > b.Version();
  });
  return entries;
}

}  // namespace

void AnalyticsRemoteData::ReceiveRemoteData(const ZK::RemoteSettings::BaseRemoteSettingsController& controller) {
  if (!controller.HasData()) return;
  // From here on HasData is true, even if every key below is skipped.
  if (!lookup) lookup.emplace();
  lookup->clear();
  for (const std::string& key : controller.GetKeys()) {
    std::string value;
    const bool found = controller.TryGetString(key, value);
    try {
      // Joins the path of the entry's constructor, which throws on a badly formed key, so a bad
      // key costs only itself.
      if (!found) throw std::invalid_argument("no value");
      lookup->emplace_back(key, value);
    } catch (const std::exception&) {
      ZK::DevLog::LogWarning(CATEGORY, "Could not read " + key + ":" + value);
    }
  }
}

std::optional<VersionedRemoteData> AnalyticsRemoteData::TryGetData(const std::string& name,
                                                                   std::int32_t expectedVersion) const {
  if (!lookup) return std::nullopt;
  std::vector<VersionedRemoteData> matching;
  for (const VersionedRemoteData& entry : *lookup) {
    if (entry.Version() <= expectedVersion && entry.Key() == name) matching.push_back(entry);
  }
  if (matching.empty()) return std::nullopt;
  // With versions 3, 5 and 8 held and 6 expected, 8 is left out and 5 is returned.
  return HighestFirst(std::move(matching)).front();
}

std::vector<VersionedRemoteData> AnalyticsRemoteData::GetDataSet(const std::string& prefix,
                                                                 std::int32_t expectedVersion) const {
  if (!lookup) return {};
  std::vector<VersionedRemoteData> matching;
  // The underscore is part of the match: Shop finds Shop_A but not Shopping.
  const std::string start = prefix + "_";
  for (const VersionedRemoteData& entry : *lookup) {
    if (entry.Version() <= expectedVersion && entry.Key().rfind(start, 0) == 0) matching.push_back(entry);
  }
  return HighestFirst(std::move(matching));
}

}  // namespace flipride
