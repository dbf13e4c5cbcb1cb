#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/platform/PlatformRecorder.h"
#include "engine/platform/ScriptedQueue.h"

namespace flipride {

enum class ReviewErrorCode {
  NoError = 0,
  // The store application is missing: the request cannot even start.
  PlayStoreNotFound = 1,
  ErrorRequestingFlow = 2,
  ErrorLaunchingFlow = 3,
  InvalidRequest = 4,
};
ENGINE_ENUM_NAMES(ReviewErrorCode, NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest)

// What a successful request hands to the launch.
struct ReviewInfo {
  int id = 0;
};

// The store's in-app review flow as a local stand-in
// ("platform/review.jsonl"): a request answers review information, or an
// error code (PlayStoreNotFound when the store is not installed); a launch
// answers done or an error. No dialog appears; both answer on a later frame.
// Tests script the error codes of the next requests and launches.
class LocalStoreReview {
 public:
  using RequestCallback = std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)>;
  using LaunchCallback = std::function<void(ReviewErrorCode)>;

  void SetStoreInstalled(bool installed) { storeInstalled_ = installed; }
  void RequestReviewFlow(RequestCallback done);
  void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done);
  void QueueRequestErrors(const std::vector<ReviewErrorCode>& codes);
  void QueueLaunchErrors(const std::vector<ReviewErrorCode>& codes);

  engine::PlatformRecorder& recorder() { return recorder_; }
  void Reset();

 private:
  bool storeInstalled_ = true;
  int nextInfoId_ = 1;
  engine::ScriptedQueue<ReviewErrorCode> requestErrors_;
  engine::ScriptedQueue<ReviewErrorCode> launchErrors_;
  engine::PlatformRecorder recorder_{"review"};
};

}  // namespace flipride
