/*
 * Keeps lifetime and per-session play counters in a saved record and marks it dirty as they
 * change. Writers reach the record through Data, which creates it on first need, while the checks
 * on loaded data use State so that a missing record stays missing. After a load or a creation, a
 * session check is queued on the core's initialization; it restarts the session counters if the
 * analytics session differs from the stored one.
 */
#include "gameplay/run/RunsTracker.h"

#include "core/lifecycle/Core.h"
#include "core/save/SavedValueCheck.h"
#include "engine/loop/Time.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

namespace {

// The analytics service's session number; 0 while none runs.
std::int32_t AnalyticsSessionID() {
  const IAnalyticsSession* analytics = Port<IAnalyticsSession>::Current();
  return analytics ? analytics->SessionID() : 0;
}

}  // namespace

// A check still waiting for the core never reaches a tracker gone.
RunsTracker::~RunsTracker() { ZK::Core::OnInitialized.RemoveListener({this, &RunsTracker::CheckSession}); }

RunsTrackerSaveData& RunsTracker::Data() {
  if (!State()) CreateNewSaveData();
  return *State();
}

void RunsTracker::SetSessionID(std::int32_t id) {
  Data().session.sessionID = id;
  SetDirty();
}

void RunsTracker::SetSecondsPlayed(float seconds) {
  Data().secondsPlayed = seconds;
  SetDirty();
}

double RunsTracker::SecondsPlayedExact() {
  const float stored = Data().secondsPlayed;
  // The record holds a float, too coarse for small steps: near 300,000 s its values lie 0.03125
  // apart, so adding 0.01 s would be lost. The double carries the fine sum. If its rounded value
  // no longer matches the record, as after a load or SetSecondsPlayed, the record wins.
  if (static_cast<float>(secondsPlayed_) != stored) secondsPlayed_ = stored;
  return secondsPlayed_;
}

void RunsTracker::AddSecondsPlayed(double seconds) {
  secondsPlayed_ = SecondsPlayedExact() + seconds;
  Data().secondsPlayed = static_cast<float>(secondsPlayed_);
  SetDirty();
}

void RunsTracker::SetNextLoggedMinute(std::int32_t minute) {
  Data().nextLoggedMinute = minute;
  SetDirty();
}

bool* RunsTracker::RarityFlag(CardRarity rarity) {
  RunsTrackerSaveData& data = Data();
  switch (rarity) {
    case CardRarity::Rare:
      return &data.sentAllItemAtLeastRareEvent;
    case CardRarity::Epic:
      return &data.sentAllItemAtLeastEpicEvent;
    case CardRarity::Legendary:
      return &data.sentAllItemAtLeastLegendaryEvent;
    default:
      return nullptr;
  }
}

bool RunsTracker::HasAlreadySentAnalyticsEventForAllItemRarity(CardRarity rarity) {
  const bool* flag = RarityFlag(rarity);
  // A rarity without a flag counts as already sent, so callers asking first send nothing for it.
  return flag == nullptr || *flag;
}

void RunsTracker::SetAnalyticsEventsSentForAllItemWithRarity(CardRarity rarity) {
  if (bool* flag = RarityFlag(rarity)) *flag = true;
}

void RunsTracker::AddEndlessRun() {
  RunsTrackerSaveData& data = Data();
  // Both counters rise together, but NewSession clears just the session's one.
  ++data.countEndless;
  ++data.session.countEndless;
  SetDirty();
}

void RunsTracker::AddEndlessRunTime() {
  Data().endlessSecondsPlayed += engine::Time::unscaledDeltaTime();
  SetDirty();
}

void RunsTracker::AddTimedLevelRun() {
  RunsTrackerSaveData& data = Data();
  ++data.countTimedLevels;
  ++data.session.countTimedLevels;
  SetDirty();
}

void RunsTracker::AddFailedFirstRun() {
  ++Data().countFirstTutorialFailed;
  SetDirty();
}

void RunsTracker::NewSession() {
  // The session part is replaced whole before the current ID is stamped on it; in the other order
  // the ID would be wiped and the next check would clear the counters again.
  Data().session = SessionStats{};
  SetSessionID(AnalyticsSessionID());
}

void RunsTracker::CreateNewSaveData() {
  AssetSaveHandler<RunsTrackerSaveData>::CreateNewSaveData();
  CheckSessionOnceInitialized();
}

void RunsTracker::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  // Without a readable record the base creates new data, which checks.
  AssetSaveHandler<RunsTrackerSaveData>::LoadSaveDataWrapper(loaded);
  // Runs after the base has filled the state, so out-of-range times are corrected before anything
  // is added to them.
  CheckStoredTimes();
  CheckSessionOnceInitialized();
}

void RunsTracker::CheckStoredTimes() {
  // Data() would create a new record here, so the state is read directly and a missing one is left
  // alone.
  RunsTrackerSaveData* data = State();
  if (!data) return;
  using ZK::SaveSystem::SavedValueCheck;
  const auto max = static_cast<float>(MAX_SECONDS_PLAYED);
  bool changed = SavedValueCheck::ClampFinite(KEY, "secondsPlayed", data->secondsPlayed, 0.0f, max, 0.0f);
  changed |= SavedValueCheck::ClampFinite(KEY, "endlessSecondsPlayed", data->endlessSecondsPlayed, 0.0,
                                          MAX_SECONDS_PLAYED, 0.0);
  if (changed) SetDirty();
}

void RunsTracker::CheckSessionOnceInitialized() {
  // One check waits at a time, also when a reload comes while one waits.
  ZK::Core::OnInitialized.RemoveListener({this, &RunsTracker::CheckSession});
  ZK::Core::OnInitialized.AddListener({this, &RunsTracker::CheckSession});
}

void RunsTracker::CheckSession() {
  // A stored text that could not be read leaves no state: nothing is marked
  // to be written over it here.
  const std::int32_t running = AnalyticsSessionID();
  // With 4 stored and 5 running, the session counters restart; with 5 and 5 they go on, so a
  // reload within one session keeps them. A running ID of 0 means there is no session to compare
  // with, and the counters stay.
  if (running != 0 && State() && State()->session.sessionID != running) NewSession();
}

}  // namespace flipride
