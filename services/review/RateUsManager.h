#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/review/RateUsSavedData.h"

namespace flipride {

class RunState;
class LocalStoreReview;

// Asks the store's in-app review flow for a rating at happy moments: back
// in the menu after a run that set a new high score in the current world,
// or when a cosmetic card reaches a new level; only once
// `runsBetweenRequests` runs have been played since the last request, and
// only when the menu shows nothing else of importance. Every request counts,
// whatever the flow answers. Lives on the core's persistent object.
class RateUsManager : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "RateUs";
  engine::Ref<RunState> runState;
  engine::Ref<RateUsSavedData> state;
  std::int32_t runsBetweenRequests = 10;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("state", state);
    v("runsBetweenRequests", runsBetweenRequests, engine::FieldFlags::NonNegative);
  }

  RateUsManager() = default;
  RateUsManager(const RateUsManager& other)
      : engine::Component(other),
        runState(other.runState),
        state(other.state),
        runsBetweenRequests(other.runsBetweenRequests) {}

  void Start() override;
  void OnDestroy() override;

  void OnSceneLoad(engine::Scene scene, engine::LoadSceneMode mode);
  void OnNewCardRank();
  bool IsPrompting() const { return prompting_; }
  // The review flow client; the process's stand-in unless a test sets one.
  void SetReviewClient(LocalStoreReview* client) { review_ = client; }

 private:
  std::int32_t TotalRuns() const;
  bool EnoughRuns() const;
  static bool IsNewHighScore();
  static bool MenuIsQuiet();
  void StartPrompt();
  engine::Routine PromptRateUs();
  engine::Routine WaitForUI();
  engine::Routine RequestReview();

  LocalStoreReview* review_ = nullptr;
  bool prompting_ = false;
  int sceneConnection_ = -1;
  bool listensToCards_ = false;
};

}  // namespace flipride
