/*
 * Checks floating texts and the helpers around feedback players. Floaters are taken from a pool,
 * live for a while and must finish exactly once, however they end. The feedback tests build a
 * player with one scaling step, then skip it, wait on it, queue it or search its steps. Much of
 * this takes effect on a later frame, so how many frames a test steps is part of what it checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFeedbacks.h"
#include "presentation/effects/FeedbackUtilities.h"
#include "presentation/effects/TextFloater.h"

namespace {

using namespace flipride;

class FloaterTest : public ::testing::Test {
 protected:
  // The template is assigned before Initialize, since the pool builds its floaters from it.
  TextFloaterPool* Pool() {
    engine::GameObject* templateGo = engine::GameObject::CreateTemplate("Floater");
    templateGo->AddComponent<engine::RectTransform>();
    templateGo->AddComponent<TextFloater>();
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<TextFloaterPool>();
    pool->template_ = templateGo->GetComponent<TextFloater>();
    pool->Initialize();
    return pool;
  }
  // Frames of 0.05 s let a test stop one frame short of a floater's end.
  engine::HeadlessEngine headless_{0.05};
};

TEST_F(FloaterTest, AFloaterCutShortJustBeforeItsEndFinishesOnce) {
  TextFloaterPool* pool = Pool();
  TextFloater* floater = pool->Activate(false);
  ASSERT_NE(floater, nullptr);
  EXPECT_EQ(floater->pool.Get(), pool);
  floater->gameObject()->SetActive(true);
  floater->Initialize("Nice!");
  int callbacks = 0;
  floater->SetInactiveCallback([&] { ++callbacks; });
  headless_.StepSeconds(1.95);
  // Two ends now fall within the next 0.5 s, the lifetime's and the shrink's at 2.05 s. The first
  // must finish the floater and the other do nothing, or the callback would run twice and the pool
  // could take the same floater back twice.
  floater->CutShort();  // a 0.1 s shrink that would end after the lifetime
  headless_.StepSeconds(0.5);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(floater->finishCount(), 1);
  EXPECT_FALSE(floater->gameObject()->activeSelf());
  EXPECT_EQ(pool->InactiveCount(), 1);
  EXPECT_EQ(pool->Activate(false), floater) << "back in the pool for reuse";
}

TEST_F(FloaterTest, AFloaterWithoutAPoolIsHiddenWhenItFinishesAndFinishesOnce) {
  engine::GameObject* go = engine::GameObject::Create("Loose");
  go->AddComponent<engine::RectTransform>();
  auto* floater = go->AddComponent<TextFloater>();
  floater->Initialize("");
  int callbacks = 0;
  floater->SetInactiveCallback([&] { ++callbacks; });
  // Longer than the lifetime. With no pool to return to, the floater has to switch off its own
  // object.
  headless_.StepSeconds(3.0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(FloaterTest, AFixedSpawnScalesTheSizeAndAFreeSpawnTheScale) {
  TextFloaterPool* pool = Pool();
  auto* point = engine::GameObject::Create("Point")->AddComponent<engine::RectTransform>();
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<TextFloaterSpawner>();
  spawner->spawnPoint = point;
  TextFloater* floater = pool->Activate(false);
  auto* rect = floater->gameObject()->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({100, 40});
  // The fixed spawn multiplies the current size: 100 x 40 becomes 150 x 60, and the next call
  // makes it 225 x 90. The scale stays at 1.
  spawner->SpawnTextFloater(*floater, {0, 0, 0}, 1.5f, "A");
  EXPECT_EQ(rect->rect().size(), engine::Vector2(150, 60));
  EXPECT_EQ(floater->transform()->localScale(), engine::Vector3(1, 1, 1));
  spawner->SpawnTextFloater(*floater, {0, 0, 0}, 1.5f, "B");
  EXPECT_EQ(rect->rect().size(), engine::Vector2(225, 90)) << "a reused floater grows from the size it has";

  spawner->fixedSpawnPoint = false;
  // Sets the size back, because the fixed spawns above have built it up. The free spawn then
  // leaves it alone and sets the scale to 1.5.
  rect->SetSizeDelta({100, 40});
  spawner->SpawnTextFloater(*floater, {0, 0, 0}, 1.5f, "C");
  EXPECT_EQ(rect->rect().size(), engine::Vector2(100, 40));
  EXPECT_EQ(floater->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

class FeedbackHelpersTest : public ::testing::Test {
 protected:
  // A player that scales its object for 1 s.
  engine::FeedbackPlayer* Player() {
    engine::GameObject* go = engine::GameObject::Create("Player");
    auto* player = go->AddComponent<engine::FeedbackPlayer>();
    auto scale = std::make_unique<engine::FeedbackScale>();
    scale->animateScaleTarget = go;
    scale->duration = 1.0f;
    // The curve's 0 and 1 map to scales 1 and 2, so a scale of (2, 2, 2) shows that the step has
    // reached its end.
    scale->remapCurveZero = 1.0f;
    scale->remapCurveOne = 2.0f;
    player->feedbacks.push_back(std::move(scale));
    // Comes after the step is added, so that the step is set up along with the player.
    player->Initialization();
    return player;
  }
  engine::HeadlessEngine headless_;
};

TEST_F(FeedbackHelpersTest, SkippingJumpsToTheEndAndOnlyAPlayingPlayerIsSkipped) {
  engine::FeedbackPlayer* player = Player();
  int skips = 0;
  player->onSkip.Connect([&](engine::FeedbackPlayer*) { ++skips; });
  FeedbackUtilities::SkipIfPlaying(*player);
  EXPECT_EQ(skips, 0);
  player->PlayFeedbacks();
  headless_.StepFrames(5);
  FeedbackUtilities::SkipIfPlaying(*player);
  // The first call has already moved the object to its end scale. The player is still skipping, so
  // this one must not raise onSkip again.
  FeedbackUtilities::SkipIfPlaying(*player);  // already skipping
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(player->transform()->localScale(), engine::Vector3(2, 2, 2));
  headless_.StepFrame();
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackHelpersTest, WaitingEndsWhenATapSkipsThePlayer) {
  engine::FeedbackPlayer* player = Player();
  auto touch = std::make_shared<engine::ScriptedTouchSource>();
  engine::TouchInput::AddSource(touch);
  player->PlayFeedbacks();
  engine::RoutineHandle wait = player->StartRoutine(FeedbackUtilities::WaitForDonePlayingOrSkip(player));
  headless_.StepFrames(3);
  EXPECT_TRUE(wait.IsRunning());
  touch->Press();
  // This frame sees the tap and starts the skip; the wait ends only on the next one, so the two
  // steps can't be merged.
  headless_.StepFrame();
  EXPECT_TRUE(player->skippingToTheEnd());
  headless_.StepFrame();
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(FeedbackHelpersTest, QueuedPlayersPlayOnTheNextFrameInOrder) {
  auto* queue = engine::GameObject::Create("Queue")->AddComponent<PlayFeedbacksOnMain>();
  EXPECT_FALSE(queue->enabled());
  engine::FeedbackPlayer* a = Player();
  engine::FeedbackPlayer* gone = Player();
  PlayFeedbacksOnMain::Add(a);
  PlayFeedbacksOnMain::Add(gone);
  PlayFeedbacksOnMain::Add(a);
  // The destroyed player keeps its place in the queue, which still counts 3. The next frame has to
  // pass over it and play the rest.
  engine::Object::DestroyImmediate(gone->gameObject());
  EXPECT_EQ(PlayFeedbacksOnMain::QueuedCount(), 3);
  headless_.StepFrame();
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(PlayFeedbacksOnMain::QueuedCount(), 0);
  EXPECT_FALSE(queue->enabled());
}

TEST_F(FeedbackHelpersTest, StepsAreFoundByTheirTargetAndAMissIsLogged) {
  engine::FeedbackPlayer* player = Player();
  auto* image = player->gameObject()->AddComponent<engine::Image>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Image>();
  auto step = std::make_unique<engine::FeedbackImage>();
  step->boundImage = image;
  player->feedbacks.push_back(std::move(step));
  // The player also has its scaling step, which has another target and must not be returned.
  EXPECT_EQ(FeedbackUtilities::FindFeedbackComponentsWithTarget(*player, *image).size(), 1u);
  engine::LogCapture log;
  EXPECT_TRUE(FeedbackUtilities::FindFeedbackComponentsWithTarget(*player, *other).empty());
  EXPECT_TRUE(log.Contains("Could not find feedback with target in Player."));

  SkippableFeedback pair;
  pair.regular = player;
  pair.skip = Player();
  // Before the regular player runs there is nothing to skip, so TrySkip returns false and must not
  // start the skip player.
  EXPECT_FALSE(pair.TrySkip());
  EXPECT_FALSE(pair.Skip()->IsPlaying());
  pair.PlayFeedbacks();
  // Skipping stops the regular player and starts the other. The pair's IsPlaying follows the
  // regular one alone, hence false here while the skip player runs.
  EXPECT_TRUE(pair.TrySkip());
  EXPECT_FALSE(pair.IsPlaying());
  EXPECT_TRUE(pair.Skip()->IsPlaying());
}

}  // namespace
