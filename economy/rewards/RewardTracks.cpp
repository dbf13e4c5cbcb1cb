/*
 * Keeps the saved state of the reward tracks and answers the save manager's calls to load, create
 * and write it. Initialize registers the collection as a save handler; the loaded or new data then
 * becomes saveData_, and SetUpTracks passes the collection to its tracks. States are found by
 * track id and held one by one, and writing depends on the dirty flag.
 */
#include "economy/rewards/RewardTracks.h"

#include <algorithm>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/log/DevLog.h"
#include "core/save/XmlUtility.h"

namespace flipride {

void RewardTracks::Initialize(ZK::Core& core) {
  initialized_ = false;
  try {
    core.save.RegisterSaveGameHandler(*this);
  } catch (const ZK::VersionMismatchException& e) {
    // The stored entry stays untouched: nothing is written without a state.
    ZK::DevLog::LogException(this, LOG_CATEGORY, e);
  }
}

// The search is linear and skips null entries. Making a state does not mark the save dirty. The
// reference survives later additions, but not the removal of this state or a load that replaces
// saveData_.
RewardTrackState& RewardTracks::GetRewardTrackState(const RewardTrack& track) {
  if (!saveData_) saveData_ = std::make_unique<RewardTracksSaveData>();
  const std::string id = track.UniqueID().UniqueName();
  auto& states = saveData_->roadStates;
  const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s && s->uniqueID == id; });
  if (it != states.end()) return **it;
  auto& made = states.emplace_back(std::make_unique<RewardTrackState>());
  made->uniqueID = id;
  return *made;
}

void RewardTracks::RemoveRewardTrackState(const RewardTrackState* state) {
  if (!saveData_ || !state) return;
  auto& states = saveData_->roadStates;
  const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.get() == state; });
  if (it == states.end()) return;
  // The log line comes before the erase because the erase destroys the state that owns the id.
  ZK::DevLog::Log(this, LOG_CATEGORY, "Removed TrackData for {0}", (*it)->uniqueID);
  states.erase(it);
  SetIsDirtySaveData(true);
}

void RewardTracks::PurgeUnknownTracks() {
  if (!saveData_) return;
  // The unknown states are gathered first, since RemoveRewardTrackState erases from the very list
  // being walked.
  std::vector<const RewardTrackState*> unknown;
  for (const auto& state : saveData_->roadStates) {
    if (state && !Contains(ZK::RewardTrackID(state->uniqueID))) unknown.push_back(state.get());
  }
  for (const RewardTrackState* state : unknown) RemoveRewardTrackState(state);
}

void RewardTracks::CreateNewSaveData() {
  saveData_ = std::make_unique<RewardTracksSaveData>();
  saveData_->Initialize(this);
  SetUpTracks();
}

std::optional<std::string> RewardTracks::GetSaveData() {
  if (!dirty_ || !saveData_) return std::nullopt;
  return ZK::Serialization::XmlUtility::ObjectToString(*saveData_, false);
}

void RewardTracks::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  lastLoadError_.reset();
  if (!loaded || loaded->HasNoData()) {
    CreateNewSaveData();
    return;
  }
  // Reading goes into a separate object, so a version mismatch throws with the current saveData_
  // still in place.
  auto read = std::make_unique<RewardTracksSaveData>();
  if (!ZK::Serialization::XmlUtility::ToObject(*loaded->data, *read)) {
    lastLoadError_ = ZK::SaveSystem::SaveReadError{ZK::SaveSystem::SaveLayer::XML, "no RewardTracksSaveData element"};
    ZK::DevLog::LogError(this, LOG_CATEGORY, "The stored reward tracks do not read as {0}; the tracks start anew",
                         RewardTracksSaveData::XmlName);
    CreateNewSaveData();
    return;
  }
  if (loaded->version != RewardTracksSaveData::VERSION) throw ZK::VersionMismatchException(CONVERSION_REQUIRED);
  saveData_ = std::move(read);
  saveData_->Initialize(this);
  dirty_ = false;
  SetUpTracks();
}

// Needs saveData_ in place. It runs again on each successful reload, so a track's Initialize has
// to bear repeated calls.
void RewardTracks::SetUpTracks() {
  for (RewardTrack* track : Values()) track->Initialize(*this);
  initialized_ = true;
}

}  // namespace flipride
