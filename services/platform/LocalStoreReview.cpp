#include "services/platform/LocalStoreReview.h"

#include "engine/platform/MainThreadQueue.h"

namespace flipride {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
  }
  return "InvalidRequest";
}

ReviewErrorCode LocalStoreReview::Next(std::deque<ReviewErrorCode>& scripted) {
  if (scripted.empty()) return ReviewErrorCode::NoError;
  const ReviewErrorCode next = scripted.front();
  scripted.pop_front();
  return next;
}

void LocalStoreReview::RequestReviewFlow(RequestCallback done) {
  ReviewErrorCode code = storeInstalled_ ? Next(requestErrors_) : ReviewErrorCode::PlayStoreNotFound;
  std::optional<ReviewInfo> info;
  if (code == ReviewErrorCode::NoError) info = ReviewInfo{nextInfoId_++};
  engine::PlatformRecorder::Line line{{"error", ReviewErrorCodeName(code)}};
  if (info) line["info"] = info->id;
  recorder_.Record("request", std::move(line));
  engine::MainThreadQueue::Post([code, info, done = std::move(done)] {
    if (done) done(code, info);
  });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
  const ReviewErrorCode code = Next(launchErrors_);
  recorder_.Record("launch", {{"info", info.id}, {"error", ReviewErrorCodeName(code)}});
  engine::MainThreadQueue::Post([code, done = std::move(done)] {
    if (done) done(code);
  });
}

void LocalStoreReview::QueueRequestErrors(const std::vector<ReviewErrorCode>& codes) {
  requestErrors_.insert(requestErrors_.end(), codes.begin(), codes.end());
}

void LocalStoreReview::QueueLaunchErrors(const std::vector<ReviewErrorCode>& codes) {
  launchErrors_.insert(launchErrors_.end(), codes.begin(), codes.end());
}

void LocalStoreReview::Reset() {
  storeInstalled_ = true;
  nextInfoId_ = 1;
  requestErrors_.clear();
  launchErrors_.clear();
  recorder_.Clear();
}

}  // namespace flipride
