/*
 * Checks the frame loop: the order of phases in a frame, how scaled time turns into fixed physics
 * steps, the limits on catching up, and quitting. A counting component and engine hooks report
 * what ran, and the tests drive the engine with chosen frame lengths, so most results are plain
 * arithmetic. Hooks and time settings belong to the engine as a whole, so a test sets them after
 * the engine exists. The last test uses the real clock instead of virtual time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/RealtimeDriver.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

using engine::Engine;
using engine::EngineHook;
using engine::GameObject;
using engine::Time;

namespace {

struct Counter : engine::Component {
  // Borrowed and optional: with null the component only counts its fixed updates.
  std::vector<std::string>* journal = nullptr;
  int fixedUpdates = 0;
  // Starts at a value no time step can have, so a FixedUpdate that never ran is told apart from
  // one that saw zero.
  float deltaInFixed = -1.0f;
  bool inFixedFlag = false;
  void FixedUpdate() override {
    ++fixedUpdates;
    deltaInFixed = Time::deltaTime();
    inFixedFlag = Time::inFixedTimeStep();
    if (journal) journal->push_back("FixedUpdate");
  }
  void Update() override {
    if (journal) journal->push_back("Update");
  }
  void LateUpdate() override {
    if (journal) journal->push_back("LateUpdate");
  }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  // Declared before the engine and so destroyed after it, because components and hooks write here
  // through a pointer or reference.
  std::vector<std::string> journal_;
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
  Time::SetFixedDeltaTime(0.01f);
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  c->journal = &journal_;
  Engine::AddHook(EngineHook::Input, [&] { journal_.push_back("Input"); });
  Engine::AddHook(EngineHook::PhysicsStep, [&] { journal_.push_back("PhysicsStep"); });
  Engine::AddHook(EngineHook::Contacts, [&] { journal_.push_back("Contacts"); });
  Engine::AddHook(EngineHook::Render, [&] { journal_.push_back("Render"); });
  // A frame of 0.02 s holds two fixed steps of 0.01 s. Each runs FixedUpdate, physics and contacts
  // as a group before the next begins, and Update comes once after both.
  engine_.StepFrame(0.02);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Input", "FixedUpdate", "PhysicsStep", "Contacts", "FixedUpdate",
                                                "PhysicsStep", "Contacts", "Update", "LateUpdate", "Render"}));
  // Inside FixedUpdate the delta time reads as the fixed step, not the 0.02 s of the frame.
  EXPECT_FLOAT_EQ(c->deltaInFixed, 0.01f);
  EXPECT_TRUE(c->inFixedFlag);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(FrameLoopTest, PhysicsStepsFollowTheScaledAccumulator) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  Time::SetFixedDeltaTime(0.02f);
  engine_.StepFrames(60);  // one second at 60 fps
  // One second divided by 0.02 s is 50 steps, spread unevenly over 60 frames by the accumulator.
  EXPECT_EQ(c->fixedUpdates, 50);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
  EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-4f);

  Time::SetTimeScale(0.5f);
  c->fixedUpdates = 0;
  engine_.StepFrames(60);
  // At half speed 60 frames add only 0.5 s of game time, hence 25 steps, while unscaled time goes
  // on by a full second.
  EXPECT_EQ(c->fixedUpdates, 25);
  EXPECT_NEAR(Time::time(), 1.5f, 1e-4f);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 120.0f, 1e-6f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
  EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(FrameLoopTest, NoPhysicsStepAtTimeScaleZero) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  int worldSteps = 0;
  Engine::AddHook(EngineHook::PhysicsStep, [&] { ++worldSteps; });
  Time::SetTimeScale(0.0f);
  engine_.StepFrames(120);
  EXPECT_EQ(c->fixedUpdates, 0);
  EXPECT_EQ(worldSteps, 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
  // Back at full speed the held time does not burst out as steps.
  Time::SetTimeScale(1.0f);
  engine_.StepFrame();
  // A frame of 1/60 s is shorter than a fixed step, so the first frame only fills the accumulator;
  // the second brings it past one step. Any time stored during the stop would show here as extra
  // steps.
  EXPECT_EQ(worldSteps, 0);
  engine_.StepFrame();
  EXPECT_EQ(worldSteps, 1);
}

TEST_F(FrameLoopTest, CatchUpIsCapped) {
  struct Case {
    double stall;
    float maxDelta;
    int maxSteps;
    int expectedSteps;
  };
  // With a step of 0.02 s, 0.1 s gives 5 steps. A stall of 1 s cut to 1/3 s would give 16, which
  // the step cap lowers to 8; cut to 0.1 s it gives 5. The last case allows 250 steps by time and
  // gets 3.
  const Case cases[] = {
      {0.1, 1.0f / 3.0f, 8, 5},  // within both caps
      {1.0, 1.0f / 3.0f, 8, 8},  // step cap
      {1.0, 0.1f, 8, 5},         // delta cap
      {5.0, 10.0f, 3, 3},
  };
  for (const Case& k : cases) {
    // Each case starts from a reset engine, since its hook refers to a counter that ends with the
    // loop pass. The time settings follow the reset so that it cannot undo them.
    Engine::Reset();
    Time::SetFixedDeltaTime(0.02f);
    Time::SetMaximumDeltaTime(k.maxDelta);
    Time::SetMaximumFixedStepsPerFrame(k.maxSteps);
    int steps = 0;
    Engine::AddHook(EngineHook::PhysicsStep, [&] { ++steps; });
    engine_.StepFrame(k.stall);
    EXPECT_EQ(steps, k.expectedSteps) << "stall " << k.stall;
    // The dropped backlog does not come back on the next frames.
    steps = 0;
    engine_.StepFrame(0.02);
    // One step is due for 0.02 s; a second is allowed for a remainder left in the accumulator.
    EXPECT_LE(steps, 2);
  }
}

TEST_F(FrameLoopTest, BadTimeSettingsAreRefused) {
  engine::LogCapture capture;
  Time::SetTimeScale(2.0f);
  Time::SetTimeScale(-1.0f);
  Time::SetFixedDeltaTime(0.0f);
  Time::SetFixedDeltaTime(0.05f);
  // A refused value leaves the earlier one in force and logs one error, so the two bad calls give
  // a count of two.
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
}

TEST_F(FrameLoopTest, QuitRequestEndsRunAfterTheCurrentFrame) {
  struct Quitter : engine::Component {
    void Update() override {
      if (Time::frameCount() == 3) engine::Application::Quit();
    }
  };
  GameObject::Create("Q")->AddComponent<Quitter>();
  // Run(0) sets no frame limit, so only the quit request ends it. Frame 3 is completed and
  // counted.
  EXPECT_EQ(engine_.Run(0), 3);
  EXPECT_TRUE(Engine::hasQuit());
  EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(FrameLoopTest, StepSecondsUsesVirtualTime) {
  engine_.SetFrameDelta(0.1);
  engine_.StepSeconds(1.0);
  EXPECT_EQ(Time::frameCount(), 10);
  // The real-time clock follows the stepped time here, so the test does not depend on the speed of
  // the machine.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
  EXPECT_TRUE(engine_.StepUntil([] { return Time::frameCount() == 15; }, 100));
  // When the condition never holds, StepUntil gives up after the given number of frames and
  // returns false.
  EXPECT_FALSE(engine_.StepUntil([] { return false; }, 3));
}

TEST_F(FrameLoopTest, HookCanBeRemovedFromInsideAHook) {
  int calls = 0;
  int id = 0;
  // The hook captures id by reference because AddHook returns the value only after the lambda is
  // made.
  id = Engine::AddHook(EngineHook::Render, [&] {
    ++calls;
    Engine::RemoveHook(id);
  });
  engine_.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameLoopTest, RealtimeDriverRunsBoundedFramesThenQuits) {
  // A high target rate keeps this short, since the driver paces its frames by the real clock.
  Time::SetTargetFrameRate(1000);
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  c->journal = &journal_;
  EXPECT_EQ(engine::RealtimeDriver::Run(3), 3);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Update"), 3);
  EXPECT_TRUE(Engine::hasQuit());
  EXPECT_GE(Time::realtimeSinceStartup(), 0.0f);
}
