#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/RevivalState.h"
#include "gameplay/run/ports/ShopPorts.h"

namespace flipride {

class EndlessModeSettings;
class RunState;

// The revive offer as the player answers it: once open it raises the run's
// `reviveAnswered` exactly once: Success for a press, Timeout after
// `timeout` seconds of real time without one. Under autoplay it answers
// itself after `autoplayAnswerDelay`: it takes the first offer of a run and
// turns down the next, so unattended sessions ride on after a revive and
// still end. There is no payment yet: an accepted revive costs nothing, and
// the hard-currency price is only read for showing.
class RevivePopup : public engine::Component {
 public:
  engine::Ref<flipride::RunState> runState;
  // Gives the revive prices.
  engine::Ref<EndlessModeSettings> endlessModeSettings;
  float timeout = 5.0f;
  float autoplayAnswerDelay = 0.5f;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("endlessModeSettings", endlessModeSettings);
    v("timeout", timeout, engine::FieldFlags::NonNegative);
    v("autoplayAnswerDelay", autoplayAnswerDelay, engine::FieldFlags::NonNegative);
  }

  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // Shows the offer; a second call while it is open changes nothing.
  void Open();
  void Answer(RevivalState answer);
  bool IsOpen() const { return open_; }
  // The hard-currency price shown with the open offer.
  const PaymentDefinition& HardPrice() const { return hardPrice_; }

 private:
  // The autoplay's answer: the first offer of the run is taken.
  RevivalState AutoplayAnswer() const;
  float ShownFor() const;

  bool open_ = false;
  float openedAt_ = 0.0f;
  PaymentDefinition hardPrice_;
};

}  // namespace flipride
