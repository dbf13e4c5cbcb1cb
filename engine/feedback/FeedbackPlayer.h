#pragma once

#include <memory>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/object/Component.h"
#include "engine/object/Signal.h"
#include "engine/routine/Routine.h"

namespace engine {

enum class FeedbackDirection { TopToBottom = 0, BottomToTop = 1 };
ENGINE_ENUM_NAMES(FeedbackDirection, TopToBottom, BottomToTop)

enum class FeedbackInitializationMode { Script = 0, Awake = 1, Start = 2 };
ENGINE_ENUM_NAMES(FeedbackInitializationMode, Script, Awake, Start)

// Runs a list of feedback steps. A play walks the list in order (bottom to
// top when `direction` says so): each active step is played, and a step
// that hands out a pause routine holds the rest of the list until that
// routine ends. The player counts as playing from the play until every step
// has been reached and none reports itself playing any more.
//
//   { "type": "FeedbackPlayer", "feedbacks": [
//       { "type": "RoadPositionFeedback", "target": {"ref": "body"}, "movement": [0, 3] },
//       { "type": "AwaitTriggerFeedback" } ] }
//
// Steps are initialised once, at Start by default (after a chunk has been
// moved into place, so steps that take positions see the final ones), and at
// the latest on the first play.
class FeedbackPlayer : public Component {
 public:
  std::vector<std::unique_ptr<FeedbackStep>> feedbacks;
  FeedbackInitializationMode initializationMode = FeedbackInitializationMode::Start;
  FeedbackDirection direction = FeedbackDirection::TopToBottom;
  bool autoPlayOnStart = false;
  // A play while playing starts the list again; else it is ignored.
  bool canPlayWhileAlreadyPlaying = true;

  template <class V>
  void Fields(V& v) {
    v("feedbacks", feedbacks);
    v("initializationMode", initializationMode);
    v("direction", direction);
    v("autoPlayOnStart", autoPlayOnStart);
    v("canPlayWhileAlreadyPlaying", canPlayWhileAlreadyPlaying);
  }

  FeedbackPlayer() = default;
  // Copies the settings and the steps (not the state of a play).
  FeedbackPlayer(const FeedbackPlayer& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const CloneContext& context) override;

  // Initialises every step (once).
  void Initialization();
  bool IsInitialized() const { return initialized_; }

  void PlayFeedbacks();
  void PlayFeedbacks(Vector3 position, float intensity = 1.0f);
  // Ends the running sequence and stops every step.
  void StopFeedbacks();
  // Resets every step (a stopped sequence stays stopped).
  void ResetFeedbacks();
  // Ends the running sequence and lets every step jump to its end.
  void SkipToTheEnd();
  // Lets a script-driven pause go on.
  void ResumeFeedbacks() { resumeRequested_ = true; }
  bool ConsumeResume();

  bool IsPlaying() const { return sequence_.IsRunning(); }

  // Set while the player is being skipped to its end: the running sequence
  // plays no further step after its current pause. A new play clears it.
  bool skippingToTheEnd() const { return skippingToTheEnd_; }
  void SetSkippingToTheEnd(bool value) { skippingToTheEnd_ = value; }
  // Raised by whoever skips the player, with the player.
  Signal<FeedbackPlayer*> onSkip;
  // Seconds a whole play takes: the steps between two pauses run side by
  // side (the longest counts), the pauses one after another.
  float TotalDuration() const;

  template <class T>
  std::vector<T*> GetFeedbacksOfType() const {
    std::vector<T*> out;
    for (const auto& step : feedbacks) {
      if (auto* t = dynamic_cast<T*>(step.get())) out.push_back(t);
    }
    return out;
  }

 private:
  Routine Sequence(Vector3 position, float intensity);
  bool AnyStepPlaying() const;
  std::vector<FeedbackStep*> InPlayOrder() const;

  RoutineHandle sequence_;
  bool initialized_ = false;
  bool resumeRequested_ = false;
  bool skippingToTheEnd_ = false;
};

}  // namespace engine
