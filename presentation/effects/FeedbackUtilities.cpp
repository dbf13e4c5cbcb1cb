/*
 * Helpers around feedback players: finding the steps bound to a UI element, skipping a sequence to
 * its end, waiting for one to finish, and deferring playback to a frame update. The waiting and
 * conditional skips go through SkipToEndZK, whose skipping mark then ends the wait. Deferred
 * players sit in a static queue that a component drains in Update, enabled only while there is
 * work.
 */
#include "presentation/effects/FeedbackUtilities.h"

#include "core/log/DevLog.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFeedbacks.h"

namespace flipride {

namespace {

// `bound` reads the target out of a step, and targets are compared by address, so an equal-looking
// but different object does not match.
template <class Step, class Target, class Bound>
std::vector<Step*> StepsOn(const engine::FeedbackPlayer& player, const Target& target, Bound bound) {
  std::vector<Step*> found;
  for (Step* step : player.GetFeedbacksOfType<Step>()) {
    if (bound(*step) == &target) found.push_back(step);
  }
  if (found.empty()) {
    ZK::DevLog::LogError(FeedbackUtilities::kLogCategory,
                         "Could not find feedback with target in " + player.name() + ".");
  }
  return found;
}

}  // namespace

void SkipToEndZK(engine::FeedbackPlayer& player) {
  player.SetSkippingToTheEnd(true);
  player.onSkip.Raise(&player);
  const engine::Vector3 at = player.transform()->position();
  // Empty slots and inactive steps are passed over.
  for (const auto& step : player.feedbacks) {
    if (step && step->active) step->SkipToTheEnd(at, 1.0f);
  }
}

std::vector<engine::FeedbackImage*> FeedbackUtilities::FindFeedbackComponentsWithTarget(
    const engine::FeedbackPlayer& player, const engine::Image& image) {
  return StepsOn<engine::FeedbackImage>(player, image,
                                        [](const engine::FeedbackImage& s) { return s.boundImage.Get(); });
}

std::vector<engine::FeedbackTextColor*> FeedbackUtilities::FindFeedbackComponentsWithTarget(
    const engine::FeedbackPlayer& player, const engine::Text& text) {
  return StepsOn<engine::FeedbackTextColor>(player, text,
                                            [](const engine::FeedbackTextColor& s) { return s.targetText.Get(); });
}

void FeedbackUtilities::SkipIfPlaying(engine::FeedbackPlayer& player) {
  if (player.IsPlaying() && !player.skippingToTheEnd()) SkipToEndZK(player);
}

// Takes a Ref because the player may be destroyed between frames; that ends the wait. A player
// that is not playing ends it without waiting a frame.
engine::Routine FeedbackUtilities::WaitForDonePlayingOrSkip(engine::Ref<engine::FeedbackPlayer> player) {
  while (engine::FeedbackPlayer* p = player.Get()) {
    if (!p->IsPlaying() || p->skippingToTheEnd()) break;
    co_await engine::NextFrame{};
    // Fetched again since the pointer from before the wait may be stale. After a skip, the loop's
    // next check sees the mark and leaves.
    p = player.Get();
    if (p && engine::EventSystem::PointerWentDownThisFrame()) SkipToEndZK(*p);
  }
}

void PlayFeedbacksOnMain::Awake() {
  instance_ = this;
  feedbacks_.clear();
  // Stays asleep until Add enables it, so Update costs nothing while the queue is empty.
  SetEnabled(false);
}

void PlayFeedbacksOnMain::Add(engine::FeedbackPlayer* player) {
  feedbacks_.emplace_back(player);
  if (PlayFeedbacksOnMain* i = instance()) i->SetEnabled(true);
}

void PlayFeedbacksOnMain::Update() {
  std::vector<engine::Ref<engine::FeedbackPlayer>> queued;
  // Empties the shared queue in one step, so no player is played twice. Players destroyed since
  // they were queued resolve to null below and are dropped.
  queued.swap(feedbacks_);
  for (const auto& player : queued) {
    if (engine::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
  }
  SetEnabled(false);
}

bool SkippableFeedback::IsPlaying() const { return regular && regular->IsPlaying(); }

void SkippableFeedback::PlayFeedbacks() {
  if (engine::FeedbackPlayer* r = regular.Get()) r->PlayFeedbacks();
}

bool SkippableFeedback::TrySkip() {
  engine::FeedbackPlayer* r = regular.Get();
  if (r == nullptr || !r->IsPlaying()) return false;
  // The regular sequence is stopped first so the two do not overlap. Without a skip sequence the
  // stop alone still counts as a skip and returns true.
  r->StopFeedbacks();
  if (engine::FeedbackPlayer* s = skip.Get()) s->PlayFeedbacks();
  return true;
}

}  // namespace flipride
