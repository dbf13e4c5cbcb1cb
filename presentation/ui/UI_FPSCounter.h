#pragma once

#include <cstdint>

#include "core/time/FPSCounter.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "presentation/ui/SetTextCore.h"

namespace flipride {

// Shows the frame rate in a text, coloured good, okay or bad by rate. The
// text is refreshed once every `updateTextEvery` + 2 frames (its counter runs
// 0 .. updateTextEvery + 1). Without a text the component disables itself.
class UI_FPSCounter : public engine::Component {
 public:
  static constexpr engine::Color kColorGood{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kColorOkay{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color kColorBad{1.0f, 0.0f, 0.0f, 1.0f};

  engine::Ref<SetTextCore> text;
  std::int32_t updateTextEvery = 1;
  bool useColors = true;
  engine::Color colorGood = kColorGood;
  engine::Color colorOkay = kColorOkay;
  engine::Color colorBad = kColorBad;
  std::int32_t okayBelow = 60;
  std::int32_t badBelow = 30;
  std::int32_t textUpdateIndex = 0;
  ZK::FPSCounter fpsCounter;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("updateTextEvery", updateTextEvery);
    v("useColors", useColors);
    v("colorGood", colorGood);
    v("colorOkay", colorOkay);
    v("colorBad", colorBad);
    v("okayBelow", okayBelow);
    v("badBelow", badBelow);
  }

  // Everything but the text and the frame counter back to the defaults,
  // with a new sampler (groups of 20).
  virtual void Reset();
  void RemapReferences(const engine::CloneContext& context) override { text = context.Remap(text); }
  void Start() override;
  void Update() override;
  void UpdateColor(float frameRate);
};

}  // namespace flipride
