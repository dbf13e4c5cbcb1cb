#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"

namespace flipride {

class ICrossPromoDataRO;

// Opens the cross-promotion popup when it is due. The main menu calls
// OpenCrossPromo once it is ready after the game scene; until the menu's
// pages exist the opener asks itself when it starts, once the menu port is
// there.
class CrossPromoUIOpener : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  void Start() override;
  // Nothing while the transition targets a locked world or a tutorial runs.
  void OpenCrossPromo();
  const ICrossPromoDataRO* crossPromoData() const { return crossPromoData_; }

 private:
  engine::Routine OpenWhenMenuIsReady();

  const ICrossPromoDataRO* crossPromoData_ = nullptr;
};

}  // namespace flipride
