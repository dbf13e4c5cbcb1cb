#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lifecycle/OrderedBehaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "tutorials/framework/TutorialAnalytics.h"

namespace flipride {

class RunState;

// Counts the game's play time into the runs tracker once the user has
// accepted GDPR consent, and reports the reportable play minutes. The first
// frame after a pause or a focus return is not counted.
class AnalyticsPlaytimeTracker : public OrderedBehaviour {
 public:
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
    v("runState", runState);
  }

  void Initialize() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;

  void UpdatePlayTime(float seconds);
  static bool ShouldTrackMinutesPlayed(std::int32_t minute);
  bool IsCounting() const { return counting_; }

 private:
  void OnConsentChanged(ConsentTypes type);
  bool ConsentGiven() const;
  void StartCounting();

  bool skipNextUpdate = false;
  bool counting_ = false;
  bool listening_ = false;
};

// Watches the main thread's frame time: above 4000 ms one "ANR:Warning" per
// component, above 5000 ms one "ANR:Error", after which the component's
// object is destroyed and the watch for this scene ends.
class ANRAnalytics : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  void Start() override { recording_ = true; }
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // One frame of that many nanoseconds (the frame-time recorder's sample).
  void OnFrameTime(std::int64_t nanoseconds);

 private:
  bool recording_ = false;
  bool skipSample_ = false;
  bool sendWarning = false;
};

// The tutorial framework's extra reporting, forwarded to the vocabulary.
class TutorialAnalyticsHandler : public ZK::Tutorial::ITutorialAnalytics {
 public:
  void SendTutorialsStart(const std::string& id) override;
  void SendTutorialsComplete(const std::string& id) override;
  void SendTutorialsSkipped(const std::string& id) override;
};

}  // namespace flipride
