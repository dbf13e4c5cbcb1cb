/*
 * Checks when a finger counts as driving, using a scripted touch source in place of a screen.
 * Pressing or releasing takes effect on the input in the next stepped frame, and the state of the
 * run then decides whether the touch drives the bike.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "gameplay/player/BikeRig.h"

namespace flipride {
namespace {

class PlayerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TouchInput::AddSource(touch);
    engine::GameObject* go = engine::GameObject::Create("Input");
    // Kept inactive until the run state is assigned, so the component never wakes without it.
    go->SetActive(false);
    input = go->AddComponent<PlayerInput>();
    input->runState = run.runState.get();
    go->SetActive(true);
  }

  engine::HeadlessEngine engine;
  RunAssets run;
  std::shared_ptr<engine::ScriptedTouchSource> touch = std::make_shared<engine::ScriptedTouchSource>();
  PlayerInput* input = nullptr;
};

TEST_F(PlayerInputTest, AFingerDrivesOnlyWhileTheRunIsRunning) {
  touch->Press();
  engine.StepFrame();
  EXPECT_FALSE(input->Touching());
  // The finger is remembered even though it does not drive yet.
  EXPECT_TRUE(input->LastTouchId().has_value());
  touch->Release();
  engine.StepFrame();

  run.StartRun();
  touch->Press();
  engine.StepFrame();
  EXPECT_TRUE(input->Touching());
  touch->Release();
  engine.StepFrame();
  EXPECT_FALSE(input->Touching());
}

TEST_F(PlayerInputTest, AFingerOverTheUiDoesNotDrive) {
  run.StartRun();
  engine::TouchInput::SetOverUiPredicate([](engine::Vector2) { return true; });
  touch->Press();
  engine.StepFrame();
  EXPECT_FALSE(input->Touching());
  EXPECT_TRUE(input->LastTouchId().has_value());
}

TEST_F(PlayerInputTest, AFingerHeldThroughTheStartDrivesAtOnce) {
  touch->Press();
  engine.StepFrame();
  ASSERT_FALSE(input->Touching());
  run.StartRun();
  // No frame is stepped after the start, so the run's start itself must turn the held finger into
  // driving.
  EXPECT_TRUE(input->Touching());
  input->ClearTouch();
  EXPECT_FALSE(input->Touching());
  EXPECT_FALSE(input->LastTouchId().has_value());
}

}  // namespace
}  // namespace flipride
