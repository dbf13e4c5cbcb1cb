#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "gameplay/player/IFirstRunTutorialSteps.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/track/TrovikChunk.h"
#include "tutorials/firstrun/TutorialState.h"

namespace flipride {

// The first run of a new player, as the run, the scene flow and the bike
// read it. Its state is kept in memory until the tutorial service keeps it
// in the save.
class FirstRunTutorial : public engine::Asset, public IFirstRunTutorial, public IFirstRunTutorialSteps {
 public:
  TutorialState state = TutorialState::NotStarted;
  // Counts as finished whatever its state.
  bool ignore = false;
  FirstRunStep currentStep = FirstRunStep::Inactive;
  float extraReleaseTorque = 0.0f;
  engine::Ref<TrovikChunk> tutorialChunk;

  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("ignore", ignore);
    v("currentStep", currentStep, engine::FieldFlags::NoConfig);
    v("extraReleaseTorque", extraReleaseTorque);
    v("tutorialChunk", tutorialChunk);
  }

  bool IsStarted() const override { return state == TutorialState::Started; }
  bool IsNotStarted() const override { return state == TutorialState::NotStarted; }
  TrovikChunk* TutorialChunk() const override { return tutorialChunk.Get(); }
  bool IsFinished() const override {
    return state == TutorialState::Completed || state == TutorialState::Skipped || ignore;
  }
  FirstRunStep CurrentStep() const override { return currentStep; }
  float ExtraReleaseTorque() const override { return extraReleaseTorque; }
};

}  // namespace flipride
