/*
 * Answers whether promotional content may be shown, by chance, language, offer pack, playtime or
 * rank. Each condition asks its source anew at every evaluation and keeps no result, so the answer
 * can change between calls. Where a port or tracker is missing, the condition falls back to no
 * pack available, no time played or the lowest rank.
 */
#include "services/conditions/TrovikConditions.h"

#include <algorithm>

#include "core/util/Format.h"
#include "engine/asset/FieldCopy.h"
#include "engine/localization/Localization.h"
#include "engine/math/Random.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"

namespace flipride {

namespace {

// T is the caller's own class, so the copy has that class and not just the base part.
template <class T>
std::shared_ptr<BaseTrovikCondition> CopyOf(const T& condition) {
  auto copy = std::make_shared<T>();
  engine::CopyFields(condition, *copy);
  return copy;
}

}  // namespace

// The comparison is strict: with chance 0.25 a draw of 0.1 passes and a draw of 0.25 fails.
bool ChanceCondition::ProcessCondition() const { return chance > engine::Random::value(); }
std::shared_ptr<BaseTrovikCondition> ChanceCondition::GenerateNewCondition() const { return CopyOf(*this); }
std::string ChanceCondition::StringifyCondition() const { return ZK::Format("ChanceCondition: {0}", chance); }

bool LanguageCondition::ProcessCondition() const {
  return engine::Localization::CurrentLanguage() == languageToCompare;
}
std::shared_ptr<BaseTrovikCondition> LanguageCondition::GenerateNewCondition() const { return CopyOf(*this); }
std::string LanguageCondition::StringifyCondition() const { return "LanguageCondition: " + languageToCompare; }

bool PackIAPCondition::ProcessCondition() const {
  const IPackIAPAvailability* packs = Port<IPackIAPAvailability>::Current();
  if (!packs) return false;
  const std::vector<std::string> available = packs->AvailablePackPurchaseIDs();
  return std::find(available.begin(), available.end(), purchaseID) != available.end();
}
std::shared_ptr<BaseTrovikCondition> PackIAPCondition::GenerateNewCondition() const { return CopyOf(*this); }
std::string PackIAPCondition::StringifyCondition() const { return "PackIAPCondition: " + purchaseID; }

bool PlaytimeCondition::ProcessCondition() const {
  const RunState* run = runState.Get();
  RunsTracker* tracker = run ? run->AnalyticsRunsTracker() : nullptr;
  // Without a run state or tracker the time counts as 0 seconds, so only a playtime of 0 or less
  // passes.
  const float played = tracker ? tracker->SecondsPlayed() : 0.0f;
  return played >= playtime.Seconds();
}
std::shared_ptr<BaseTrovikCondition> PlaytimeCondition::GenerateNewCondition() const { return CopyOf(*this); }
std::string PlaytimeCondition::StringifyCondition() const {
  return ZK::Format("PlaytimeCondition: Seconds = {0}", playtime.Seconds());
}

bool RankCondition::ProcessCondition() const {
  if (rankRequirement <= 0) return true;
  const IPlayerRank* rank = Port<IPlayerRank>::Current();
  // CurrentRank counts from 0, so a value of 4 is rank 5 and meets a requirement of 5. Without a
  // rank port the player counts as rank 1, which meets a requirement of 1 but not 2.
  const std::int64_t current = rank ? static_cast<std::int64_t>(rank->CurrentRank()) + 1 : 1;
  return current >= rankRequirement;
}
std::shared_ptr<BaseTrovikCondition> RankCondition::GenerateNewCondition() const { return CopyOf(*this); }
std::string RankCondition::StringifyCondition() const { return ZK::Format("RankCondition: {0}", rankRequirement); }

}  // namespace flipride
