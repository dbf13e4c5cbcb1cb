/*
 * Checks how a feedback player runs its list of steps: grouping between pauses, script-driven
 * pauses, play direction and the queue that starts players on a later frame. The fixture steps a
 * headless engine by 0.1 s a frame, so times are exact counts of tenths. Test steps append to one
 * journal string list when played, and the tests compare that journal with the expected order and
 * times. A player has to get its steps before PlayFeedbacks or a queued play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace {

using engine::FeedbackPlayer;

// Writes its label and the game time of each play into a shared journal.
class JournalStep : public engine::FeedbackStep {
 public:
  // The journal is borrowed: the step keeps a raw pointer, so the vector must outlive any play of
  // the step.
  JournalStep(std::vector<std::string>* journal, std::string name, float seconds)
      : journal_(journal), seconds_(seconds) {
    label = std::move(name);
  }
  float FeedbackDuration() const override { return seconds_; }

 protected:
  void CustomPlay(engine::Vector3, float) override {
    // The time is written in whole tenths of a second. Adding 0.5 before the cast rounds to the
    // nearest tenth, so a sum of 0.1 steps that lands slightly low still reads as, say, 11 and not
    // 10.
    journal_->push_back(label + "@" + std::to_string(static_cast<int>(engine::Time::time() * 10.0f + 0.5f)));
  }

 private:
  std::vector<std::string>* journal_;
  float seconds_;
};

class FeedbackPlayerTest : public ::testing::Test {
 protected:
  FeedbackPlayer* MakePlayer() {
    engine::GameObject* go = engine::GameObject::Create("Feedbacks");
    return go->AddComponent<FeedbackPlayer>();
  }
  void Add(FeedbackPlayer* player, const std::string& name, float seconds) {
    player->feedbacks.push_back(std::make_unique<JournalStep>(&journal, name, seconds));
  }
  // Returns a raw pointer so that a test can change the pause afterwards; the player's list owns
  // the object.
  engine::FeedbackPause* AddPause(FeedbackPlayer* player, float seconds) {
    auto pause = std::make_unique<engine::FeedbackPause>();
    pause->pauseDuration = seconds;
    auto* raw = pause.get();
    player->feedbacks.push_back(std::move(pause));
    return raw;
  }

  engine::HeadlessEngine engine{0.1};
  std::vector<std::string> journal;
};

TEST_F(FeedbackPlayerTest, StepsBetweenPausesPlayTogetherAndAPauseHoldsTheRest) {
  FeedbackPlayer* player = MakePlayer();
  Add(player, "a", 0.3f);
  Add(player, "b", 0.5f);
  AddPause(player, 1.0f);
  Add(player, "c", 0.2f);
  engine.StepFrame();
  // Steps that play together count as their longest: 0.5 s for a and b, then the pause, then c.
  EXPECT_FLOAT_EQ(player->TotalDuration(), 0.5f + 1.0f + 0.2f);
  player->PlayFeedbacks();
  EXPECT_TRUE(player->IsPlaying());
  // Play starts at 0.1 s, so the pause holds c until 1.1 s and c ends at 1.3 s. The first check
  // falls at 0.8 s, inside the pause, and the second at 1.6 s, after the end.
  engine.StepSeconds(0.7);
  EXPECT_TRUE(player->IsPlaying());
  engine.StepSeconds(0.8);
  EXPECT_FALSE(player->IsPlaying());
  // The pause runs from the play of the steps before it.
  EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1", "c@11"}));
}

TEST_F(FeedbackPlayerTest, AScriptDrivenPauseWaitsForResumeOrItsAutomaticResume) {
  // The negative value means no automatic resume, so 3 s pass without a play until ResumeFeedbacks
  // is called. With 2.0 the pause ends by itself within those 3 s.
  for (const float autoResume : {-1.0f, 2.0f}) {
    SCOPED_TRACE(autoResume);
    journal.clear();
    FeedbackPlayer* player = MakePlayer();
    engine::FeedbackPause* pause = AddPause(player, 0.0f);
    pause->scriptDrivenPause = true;
    pause->scriptDrivenPauseAutoResume = autoResume;
    Add(player, "after", 0.0f);
    player->PlayFeedbacks();
    engine.StepSeconds(3.0);
    if (autoResume < 0.0f) {
      EXPECT_TRUE(journal.empty());
      player->ResumeFeedbacks();
      engine.StepFrames(2);
    }
    EXPECT_EQ(journal.size(), 1u);
  }
}

TEST_F(FeedbackPlayerTest, BottomToTopPlaysTheListBackwards) {
  FeedbackPlayer* player = MakePlayer();
  Add(player, "first", 0.0f);
  Add(player, "second", 0.0f);
  player->direction = engine::FeedbackDirection::BottomToTop;
  player->PlayFeedbacks();
  // No frame is stepped here: steps without a duration play inside the PlayFeedbacks call.
  ASSERT_EQ(journal.size(), 2u);
  // Only the label is compared; the journal entry also carries the time after the @.
  EXPECT_EQ(journal[0].substr(0, 6), "second");
}

TEST_F(FeedbackPlayerTest, TheQueuePlaysOnTheNextFrameOnlyThePlayersThatStillExist) {
  FeedbackPlayer* kept = MakePlayer();
  Add(kept, "kept", 0.0f);
  FeedbackPlayer* gone = MakePlayer();
  Add(gone, "gone", 0.0f);
  engine::FeedbackQueue::Add(kept);
  engine::FeedbackQueue::Add(gone);
  // Destroyed after queueing but before the frame that plays the queue, so the queue must notice
  // the dead player by itself.
  engine::Object::DestroyImmediate(gone->gameObject());
  EXPECT_TRUE(journal.empty());
  engine.StepFrame();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, 4), "kept");
  // The entry of the destroyed player is dropped as well, not kept waiting.
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 0);
}

}  // namespace
