#pragma once

#include "core/lifecycle/OrderedBehaviour.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/CrossPromoState.h"

namespace flipride {

// Decides whether the cross-promotion is due and records the player's
// answer. One per menu scene: a second one, while the first exists,
// removes its own object.
class CrossPromoController : public OrderedBehaviour {
 public:
  static constexpr const char* CATEGORY = "CrossPromo";
  engine::Ref<CrossPromoData> popupData;
  engine::Ref<CrossPromoState> state;

  template <class V>
  void Fields(V& v) {
    v("popupData", popupData);
    v("state", state);
  }

  CrossPromoController() = default;
  CrossPromoController(const CrossPromoController& other)
      : OrderedBehaviour(other), popupData(other.popupData), state(other.state) {}

  static CrossPromoController* instance() { return instance_.Get(); }

  void Initialize() override;
  void OnDestroy() override;

  // The promotion when it is due now, else null.
  const ICrossPromoDataRO* GetCrossPromoToShow();
  bool HaveShownCrossPromo(CrossPromoId id);
  // AGREE opens the promotion's link; every answer is recorded.
  void HandleCrossPromoResponse(const ICrossPromoDataRO& data, CrossPromoResponse response);

  // The chance rule: c >= 100, or the saved roll below c / 100.
  static bool PassesChance(std::int32_t chancePercent, float rollChance);

 private:
  static inline engine::Ref<CrossPromoController> instance_;
};

}  // namespace flipride
