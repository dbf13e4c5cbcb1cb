#include "tutorials/framework/TutorialAnalytics.h"

namespace ZK::Tutorial {

void CustomTutorialAnalytics::Set(ITutorialAnalytics* handler) { Analytics::customAnalytics_ = handler; }

// Without a handler there is no one to tell; a tutorial must never fail for
// want of reporting.
void Analytics::LogTutorialStarted(const std::string& analyticsName) {
  if (customAnalytics_) customAnalytics_->SendTutorialsStart(analyticsName);
}

void Analytics::LogTutorialCompleted(const std::string& analyticsName) {
  if (customAnalytics_) customAnalytics_->SendTutorialsComplete(analyticsName);
}

void Analytics::LogTutorialSkipped(const std::string& analyticsName) {
  if (customAnalytics_) customAnalytics_->SendTutorialsSkipped(analyticsName);
}

}  // namespace ZK::Tutorial
