/*
 * Checks the screen cover used between scenes: fading in covers, fading out uncovers, and each
 * reports its end through a callback. Timed fades are stepped frame by frame, while instant ones
 * finish inside the call.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/run/ports/Port.h"
#include "screens/transition/TransitionScreen.h"

namespace {

class TransitionScreenTest : public ::testing::Test {
 protected:
  TransitionScreenTest() {
    engine::GameObject* go = engine::GameObject::Create("Transition");
    // Kept inactive until fadeDuration is set, so the screen wakes with it.
    go->SetActive(false);
    screen = go->AddComponent<flipride::TransitionScreen>();
    screen->fadeDuration = 0.5f;
    go->SetActive(true);
  }

  // At 0.1 s a frame the 0.5 s fade takes about five frames: three leave it partly covered, six
  // are past its end.
  engine::HeadlessEngine engine{0.1};
  flipride::TransitionScreen* screen = nullptr;
};

TEST_F(TransitionScreenTest, CoversOverItsDurationAndInstallsItself) {
  EXPECT_EQ(flipride::Port<flipride::ITransitionScreen>::Current(), screen);
  int covered = 0;
  screen->FadeIn(flipride::TransitionSettings{true, false, false, 0}, [&] { ++covered; });
  EXPECT_TRUE(screen->IsFading());
  engine.StepFrames(3);
  EXPECT_EQ(covered, 0);
  EXPECT_GT(screen->coverage(), 0.0f);
  engine.StepFrames(3);
  EXPECT_EQ(covered, 1);
  EXPECT_FLOAT_EQ(screen->coverage(), 1.0f);
  EXPECT_FALSE(screen->IsFading());

  int uncovered = 0;
  screen->FadeOut([&] { ++uncovered; });
  engine.StepFrames(6);
  EXPECT_EQ(uncovered, 1);
  EXPECT_FLOAT_EQ(screen->coverage(), 0.0f);
  EXPECT_FALSE(screen->inTransition());
}

TEST_F(TransitionScreenTest, ANewFadeCancelsTheRunningOnesCallback) {
  int first = 0, second = 0;
  screen->FadeIn(flipride::TransitionSettings{}, [&] { ++first; });
  engine.StepFrames(2);
  // Starts 0.2 s into the first fade, whose callback must then never run, even after ten more
  // frames.
  screen->FadeIn(flipride::TransitionSettings{}, [&] { ++second; });
  engine.StepFrames(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TransitionScreenTest, AnInstantFadeCallsBackAtOnceAndMayChainAnother) {
  int uncovered = 0;
  // No frame is stepped, so the FadeOut started inside the callback must also finish at once.
  screen->FadeIn(flipride::TransitionSettings{false, true, false, 0}, [&] { screen->FadeOut([&] { ++uncovered; }); });
  EXPECT_EQ(uncovered, 1);
  EXPECT_FLOAT_EQ(screen->coverage(), 0.0f);
}

TEST_F(TransitionScreenTest, ALockedTargetWorldStaysCoveredAndCallsBackLater) {
  int uncovered = 0;
  screen->FadeIn(flipride::TransitionSettings{false, true, true, 5}, {});
  screen->FadeOut([&] { ++uncovered; });
  EXPECT_EQ(uncovered, 0);
  engine.StepSeconds(1.2);
  EXPECT_EQ(uncovered, 1);
  // Still fully covered although the callback has run: a locked world delays the callback and
  // skips the uncovering.
  EXPECT_FLOAT_EQ(screen->coverage(), 1.0f);
}

}  // namespace
