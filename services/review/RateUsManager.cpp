/*
 * Picks the moment to ask for a store review and runs the request as coroutines. A scene load in
 * Single mode and a card rank-up both check the run count and lead to StartPrompt; its routine
 * waits for a quiet menu, awaits RequestReview and then saves the run total as the new starting
 * point. Both triggers share prompting_, so a second prompt cannot begin while one is pending.
 * Start subscribes to the triggers and OnDestroy undoes that.
 */
#include "services/review/RateUsManager.h"

#include <memory>
#include <optional>

#include "core/log/DevLog.h"
#include "economy/cards/GameCardService.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/modes/EndlessModeSaveData.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/Port.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/menu/CurrentHighScores.h"
#include "services/menu/PromoMenuPorts.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

// One answer of the review flow, awaited frame by frame.
template <class T>
struct ReviewAnswer {
  // Shared because the callback keeps its own pointer: an answer that arrives after the waiting
  // coroutine is gone still writes to live memory.
  std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
  bool Ready() const { return value->has_value(); }
};

}  // namespace

void RateUsManager::Start() {
  // A client given through SetReviewClient before Start is kept.
  if (!review_) review_ = &PlatformServices::Current().storeReview();
  sceneConnection_ = engine::SceneManager::sceneLoaded().Connect(
      [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoad(scene, mode); });
  if (GameCardService* cards = GameCardService::Instance()) {
    cards->onCosmeticCardRankUpgraded.AddListener(ZK::Callback<>{this, &RateUsManager::OnNewCardRank});
    listensToCards_ = true;
  }
}

void RateUsManager::OnDestroy() {
  if (sceneConnection_ >= 0) engine::SceneManager::sceneLoaded().Disconnect(sceneConnection_);
  sceneConnection_ = -1;
  // Removes the listener only if Start really added it, since the card service may have been
  // absent then.
  if (GameCardService* cards = GameCardService::Instance(); cards && listensToCards_) {
    cards->onCosmeticCardRankUpgraded.RemoveListener(ZK::Callback<>{this, &RateUsManager::OnNewCardRank});
  }
  listensToCards_ = false;
}

std::int32_t RateUsManager::TotalRuns() const {
  const RunState* run = runState.Get();
  RunsTracker* tracker = run ? run->AnalyticsRunsTracker() : nullptr;
  return tracker ? tracker->TotalRunsPlayed() : 0;
}

bool RateUsManager::EnoughRuns() const {
  RateUsSavedData* saved = state.Get();
  const std::int64_t last = saved ? saved->LastRunsRequested() : 0;
  // The sum is made in 64 bits so it cannot overflow. With a last request at 25 runs and a gap of
  // 10, 34 runs are too few and 35 are enough.
  return static_cast<std::int64_t>(TotalRuns()) >= last + runsBetweenRequests;
}

bool RateUsManager::IsNewHighScore() {
  const HighScores* scores = CurrentWorldHighScores();
  return scores && scores->IsNewHighScore;
}

void RateUsManager::OnSceneLoad(engine::Scene /*scene*/, engine::LoadSceneMode mode) {
  if (mode != engine::LoadSceneMode::Single) return;
  if (EnoughRuns() && IsNewHighScore() && !prompting_) StartPrompt();
}

void RateUsManager::OnNewCardRank() {
  if (EnoughRuns() && !prompting_) StartPrompt();
}

void RateUsManager::StartPrompt() {
  // Set before the routine starts, so triggers during its waits are turned away; PromptRateUs
  // clears it at its end.
  prompting_ = true;
  StartRoutine(PromptRateUs());
}

// Without a menu port the answer is false, so WaitForUI keeps waiting until a menu exists.
bool RateUsManager::MenuIsQuiet() {
  const IPromoMenu* menu = Port<IPromoMenu>::Current();
  return menu && !menu->HasChallengesToClaim() && !menu->IsRankUpPopupOpenOrActive() && !menu->IsRewardTrackOpen() &&
         !menu->HasUnclaimedRankReward() && !menu->HasLootboxToOpen() && !menu->IsTutorialActive() &&
         !engine::PopupStack::IsPopupOrTransitionOpen();
}

engine::Routine RateUsManager::WaitForUI() {
  co_await engine::WaitUntil{[] { return MenuIsQuiet(); }};
}

engine::Routine RateUsManager::PromptRateUs() {
  co_await WaitForUI();
  ZK::DevLog::Log(CATEGORY, "Calling rate-us native");
  co_await RequestReview();
  // The total is read after the flow has ended, so runs played while waiting do not count towards
  // the next gap.
  if (RateUsSavedData* saved = state.Get()) saved->SetLastRunsRequested(TotalRuns());
  prompting_ = false;
}

engine::Routine RateUsManager::RequestReview() {
  if (!review_) co_return;
  struct Request {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
  };
  ReviewAnswer<Request> request;
  review_->RequestReviewFlow([answer = request.value](ReviewErrorCode code, std::optional<ReviewInfo> info) {
    *answer = Request{code, info};
  });
  // Capturing by reference works here because request lives in the coroutine's frame, which lasts
  // through the wait.
  co_await engine::WaitUntil{[&request] { return request.Ready(); }};
  const Request got = **request.value;
  if (got.code == ReviewErrorCode::PlayStoreNotFound) co_return;
  if (got.code != ReviewErrorCode::NoError || !got.info) {
    ZK::DevLog::LogError(CATEGORY, engine::EnumToName(got.code));
    co_return;
  }
  // The menu may have become busy while the answer was pending, so quiet is awaited again before
  // launching.
  co_await WaitForUI();
  ReviewAnswer<ReviewErrorCode> launch;
  review_->LaunchReviewFlow(*got.info, [answer = launch.value](ReviewErrorCode code) { *answer = code; });
  // Sent before the launch has answered, so it counts prompts asked for and not successful ones.
  TrovikAnalytics::SendRateUsPromptRequested();
  co_await engine::WaitUntil{[&launch] { return launch.Ready(); }};
  if (**launch.value != ReviewErrorCode::NoError) ZK::DevLog::LogError(CATEGORY, engine::EnumToName(**launch.value));
}

}  // namespace flipride
