/*
 * Keeps the answers by promotion id: a plain decline stores the next time it may show, and the
 * other answers put the id on the list that stops it. Queries and answers go through Data(), so
 * even a query can create the state and mark it dirty.
 */
#include "services/crosspromo/CrossPromoState.h"

#include <algorithm>

#include "core/time/TimeChecking.h"
#include "engine/math/Random.h"

namespace flipride {

void CrossPromoState::CreateNewSaveData() {
  AssetSaveHandler<CrossPromoSaveData>::CreateNewSaveData();
  // The base call has to come first, because it makes the state that is written to here.
  State()->rollChance = engine::Random::value();
  SetDirty();
}

CrossPromoSaveData& CrossPromoState::Data() {
  if (!State()) CreateNewSaveData();
  return *State();
}

bool CrossPromoState::IsCrossPromoValidToShowAgain(CrossPromoId id) {
  const auto& next = Data().nextShowTime;
  const auto key = static_cast<std::int32_t>(id);
  if (!next.ContainsKey(key)) return true;
  return ZK::TimeChecking::Now() >= next.At(key);
}

bool CrossPromoState::UserDoesNotWantToSeeItAnymore(CrossPromoId id) {
  const auto& ids = Data().dontAskAnymoreIds;
  return std::find(ids.begin(), ids.end(), static_cast<std::int32_t>(id)) != ids.end();
}

bool CrossPromoState::HaveShownCrossPromo(CrossPromoId id) {
  // An entry in nextShowTime still counts after its time has passed.
  return UserDoesNotWantToSeeItAnymore(id) || Data().nextShowTime.ContainsKey(static_cast<std::int32_t>(id));
}

void CrossPromoState::HandleCrossPromoResponse(const ICrossPromoDataRO& data, CrossPromoResponse response) {
  CrossPromoSaveData& state = Data();
  const auto key = static_cast<std::int32_t>(data.Id());
  if (response == CrossPromoResponse::DISAGREE) {
    // Declined at 12:00 with an interval of two hours, it may show again from 14:00 on, that
    // moment included.
    state.nextShowTime.Set(key, ZK::TimeChecking::Now() + data.Interval());
  } else {
    // AGREE lands here too, so an accepted promotion is not offered again.
    state.dontAskAnymoreIds.push_back(key);
  }
  state.SetDirty();
}

}  // namespace flipride
