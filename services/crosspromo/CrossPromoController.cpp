/*
 * Lets the promotion through only when the saved answers, the chance and the conditions all allow
 * it. The player's answer comes back through the same controller, which passes it to the saved
 * state that the next query reads.
 */
#include "services/crosspromo/CrossPromoController.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "services/conditions/BaseTrovikCondition.h"

namespace flipride {

void CrossPromoController::Initialize() {
  // A duplicate returns before it takes over the shared slot or resets remote data that the first
  // controller may already have applied.
  if (CrossPromoController* current = instance_.Get(); current && current != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Remote overrides are applied once per controller.
  if (CrossPromoData* data = popupData.Get()) data->ForgetRemoteData();
}

void CrossPromoController::OnDestroy() {
  // A destroyed duplicate must leave the first controller registered.
  if (instance_.Get() == this) instance_ = nullptr;
}

// Chance 25 passes a roll of 0.24 but not 0.25. The roll is kept in the save, so asking again
// gives the same result until the chance changes.
bool CrossPromoController::PassesChance(std::int32_t chancePercent, float rollChance) {
  return chancePercent >= 100 || rollChance < static_cast<float>(chancePercent) / 100.0f;
}

const ICrossPromoDataRO* CrossPromoController::GetCrossPromoToShow() {
  CrossPromoData* data = popupData.Get();
  CrossPromoState* saved = state.Get();
  if (!data || !saved) return nullptr;
  if (!saved->IsCrossPromoValidToShowAgain(data->Id()) || saved->UserDoesNotWantToSeeItAnymore(data->Id())) {
    return nullptr;
  }
  // Must run before the chance and the conditions are read, since both come from the remote values
  // once an entry is applied.
  data->TryParseRemoteData();
  if (!PassesChance(data->ChanceToEnter(), saved->RollChance())) return nullptr;
  const std::vector<BaseTrovikCondition*> conditions = data->GetConditions();
  if (!TrovikConditionExtensions::MetAllConditions(conditions)) return nullptr;
  return data;
}

bool CrossPromoController::HaveShownCrossPromo(CrossPromoId id) {
  CrossPromoState* saved = state.Get();
  return saved && saved->HaveShownCrossPromo(id);
}

void CrossPromoController::HandleCrossPromoResponse(const ICrossPromoDataRO& data, CrossPromoResponse response) {
  if (response == CrossPromoResponse::AGREE) engine::Application::OpenURL(data.URLToOpen());
  if (CrossPromoState* saved = state.Get()) saved->HandleCrossPromoResponse(data, response);
}

}  // namespace flipride
