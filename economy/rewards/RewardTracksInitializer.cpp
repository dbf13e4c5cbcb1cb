/*
 * Passes the core on to the configured reward track collection, which then registers for saving;
 * without a collection, start-up logs an error and the purge does nothing.
 */
#include "economy/rewards/RewardTracksInitializer.h"

#include "core/log/DevLog.h"

namespace flipride {

void RewardTracksInitializer::OnInitialize(ZK::Core& core) {
  RewardTracks* tracks = collection.Get();
  if (!tracks) {
    ZK::DevLog::LogError(this, RewardTracks::LOG_CATEGORY, "{0} has no reward track collection", name());
    return;
  }
  tracks->Initialize(core);
}

void RewardTracksInitializer::PurgeUnknownRewardTrackStates() {
  if (RewardTracks* tracks = collection.Get()) tracks->PurgeUnknownTracks();
}

}  // namespace flipride
