/*
 * Answers review requests and launches with a code decided and recorded at once, while the
 * callback is posted to the main-thread queue and so never runs inside the call.
 */
#include "services/platform/LocalStoreReview.h"

#include "engine/platform/MainThreadQueue.h"

namespace flipride {

void LocalStoreReview::RequestReviewFlow(RequestCallback done) {
  // Without the store the scripted queue is not touched, so its codes remain for later requests.
  ReviewErrorCode code =
      storeInstalled_ ? requestErrors_.Next(ReviewErrorCode::NoError) : ReviewErrorCode::PlayStoreNotFound;
  std::optional<ReviewInfo> info;
  // Failed requests use up no id: success, failure, success gives 1, none, 2.
  if (code == ReviewErrorCode::NoError) info = ReviewInfo{nextInfoId_++};
  engine::PlatformRecorder::Line line{{"error", engine::EnumToName(code)}};
  if (info) line["info"] = info->id;
  recorder_.Record("request", std::move(line));
  // Captures values and not this, so an answer already posted still arrives unchanged after
  // Reset().
  engine::MainThreadQueue::Post([code, info, done = std::move(done)] {
    if (done) done(code, info);
  });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
  const ReviewErrorCode code = launchErrors_.Next(ReviewErrorCode::NoError);
  recorder_.Record("launch", {{"info", info.id}, {"error", engine::EnumToName(code)}});
  engine::MainThreadQueue::Post([code, done = std::move(done)] {
    if (done) done(code);
  });
}

void LocalStoreReview::QueueRequestErrors(const std::vector<ReviewErrorCode>& codes) { requestErrors_.Queue(codes); }

void LocalStoreReview::QueueLaunchErrors(const std::vector<ReviewErrorCode>& codes) { launchErrors_.Queue(codes); }

void LocalStoreReview::Reset() {
  storeInstalled_ = true;
  nextInfoId_ = 1;
  requestErrors_.Clear();
  launchErrors_.Clear();
  recorder_.Clear();
}

}  // namespace flipride
