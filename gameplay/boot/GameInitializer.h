#pragma once

#include <memory>

#include "core/events/EventAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace flipride {

class SceneSwitcher;

// The splash scene's boot: creates the core object, sets the frame rate,
// turns multi-touch off, checks once per device whether the GPU is too slow
// for the full resolution, waits for the core, hands the consent on, asks
// for the consents still missing on the consent screen, waits briefly for
// trusted time and then lets the scene switcher load the menu
// and game scenes. Each progress value takes a frame of its own: it is
// raised, then the boot goes on with the next frame.
class GameInitializer : public engine::Component {
 public:
  static constexpr const char* PERFORMANCE_CATEGORY = "Performance";
  static constexpr const char* SLOW_PRESENT_FRAME_KEY = "SlowPresentFrame";
  static constexpr float TIME_WAIT_LIMIT = 1.5f;
  static constexpr double SLOW_PRESENT_MS = 4.0;
  // The render statistic the GPU check averages.
  static constexpr const char* PRESENT_CATEGORY = "Render";
  static constexpr const char* PRESENT_STAT = "Gfx.PresentFrame";

  ZK::EventActionOf<float> loadProgress;
  engine::Ref<flipride::SceneSwitcher> sceneSwitcher;
  // Template of the core object (a GameCoreBehaviour on its root).
  engine::Ref<engine::GameObject> coreTemplate;

  template <class V>
  void Fields(V& v) {
    v("sceneSwitcher", sceneSwitcher);
    v("coreTemplate", coreTemplate);
  }

  float lastProgress() const { return lastProgress_; }
  const IPerformanceMeasure* measure() const { return measure_.get(); }

  void Awake() override;

  // Divides the current resolution by 1.4 (truncated), full screen.
  static void ReduceResolution();

 private:
  engine::Routine Boot();
  engine::Routine GpuCheck();
  // Over min(display refresh rate, target frame rate) frames; null when no
  // measurement can be made.
  static std::unique_ptr<IPerformanceMeasure> StartPresentMeasure();
  void RaiseProgress(float value);
  void CreateCore();
  void HandConsentOn();
  // Waits while the consent screen is up.
  engine::Routine AskForConsent();

  float lastProgress_ = 0.0f;
  std::unique_ptr<IPerformanceMeasure> measure_;
};

}  // namespace flipride
