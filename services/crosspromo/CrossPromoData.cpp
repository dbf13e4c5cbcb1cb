/*
 * Lays an optional remote entry over the configured promotion. Parsing yields optional values,
 * which go into copied conditions and a separate chance, and one flag switches the getters between
 * the configured and the remote set. Forgetting clears that flag, so the next lookup can apply an
 * entry afresh.
 */
#include "services/crosspromo/CrossPromoData.h"

#include <nlohmann/json.hpp>

#include "core/log/DevLog.h"
#include "services/conditions/TrovikConditions.h"
#include "services/remote/AnalyticsRemoteSettings.h"

namespace flipride {

namespace {

using Json = nlohmann::json;

// A missing key and an explicit null both give nullopt; a value of the wrong type, such as a
// string, throws and so rejects the whole entry.
std::optional<std::int32_t> OptionalInt(const Json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::int32_t>();
}

// The copy of one configured condition with the remote thresholds.
std::shared_ptr<BaseTrovikCondition> RemoteCopy(const BaseTrovikCondition& condition,
                                                const CrossPromoRemoteData& remote) {
  // The thresholds go into a new object, so the configured condition keeps its own for when the
  // remote data is forgotten.
  std::shared_ptr<BaseTrovikCondition> copy = condition.GenerateNewCondition();
  if (auto* playtime = dynamic_cast<PlaytimeCondition*>(copy.get()); playtime && remote.Time) {
    playtime->playtime = ZK::TimeSpanSerializable(*remote.Time);
  }
  if (auto* rank = dynamic_cast<RankCondition*>(copy.get()); rank && remote.Rank) {
    rank->rankRequirement = *remote.Rank;
  }
  return copy;
}

}  // namespace

std::optional<CrossPromoRemoteData> CrossPromoRemoteData::Parse(const std::string& text) {
  const Json j = Json::parse(text);
  if (j.is_null()) return std::nullopt;
  if (!j.is_object()) throw std::invalid_argument("not a JSON object");
  return CrossPromoRemoteData{OptionalInt(j, "percent"), OptionalInt(j, "time"), OptionalInt(j, "rank")};
}

// The pointers are borrowed: those to remote copies dangle once ApplyRemoteData or
// ForgetRemoteData clears the list.
std::vector<BaseTrovikCondition*> CrossPromoData::GetConditions() const {
  std::vector<BaseTrovikCondition*> list;
  if (isRemoteDataEdited) {
    for (const auto& c : remoteConditions) list.push_back(c.get());
  } else {
    for (const auto& c : conditions) list.push_back(c.Get());
  }
  return list;
}

void CrossPromoData::TryParseRemoteData() {
  if (isRemoteDataEdited) return;
  const AnalyticsRemoteData* remote = AnalyticsRemoteSettings::Settings();
  const auto entry = remote ? remote->TryGetData(remoteDataKey, 1) : std::nullopt;
  if (!entry) return;
  ApplyRemoteData(entry->Data());
}

void CrossPromoData::ApplyRemoteData(const std::string& text) {
  std::optional<CrossPromoRemoteData> data;
  try {
    data = CrossPromoRemoteData::Parse(text);
  } catch (const std::exception& e) {
    // A malformed entry is ignored: the configured chance and conditions stay.
    ZK::DevLog::LogError(CATEGORY, "The remote entry {0} is no cross-promotion data ({1}): {2}", remoteDataKey,
                         e.what(), text);
    return;
  }
  // Set even for the text "null", which leaves chance 0 and no conditions; no roll from 0 up is
  // below 0, so the promotion stays hidden.
  isRemoteDataEdited = true;
  remoteConditions.clear();
  remoteChanceToEnter = 0;
  if (!data) return;
  for (const auto& c : conditions) {
    remoteConditions.push_back(c ? RemoteCopy(*c, *data) : nullptr);
  }
  // With a configured chance of 10, {"rank": 4} keeps 10 and {"percent": 2} gives 2.
  remoteChanceToEnter = data->Percentage.value_or(chanceToEnter);
}

void CrossPromoData::ForgetRemoteData() {
  isRemoteDataEdited = false;
  remoteConditions.clear();
  remoteChanceToEnter = 0;
}

}  // namespace flipride
