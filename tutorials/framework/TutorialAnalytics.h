#pragma once

#include <string>

namespace ZK::Tutorial {

// The game's extra reporting of tutorial starts and ends, each with the
// tutorial's analytics name.
class ITutorialAnalytics {
 public:
  virtual ~ITutorialAnalytics() = default;
  virtual void SendTutorialsStart(const std::string& name) = 0;
  virtual void SendTutorialsComplete(const std::string& name) = 0;
  virtual void SendTutorialsSkipped(const std::string& name) = 0;
};

// Installs the one extra handler; the game's analytics handler does it while
// the core initialises, before any tutorial can start. Null removes it.
class CustomTutorialAnalytics {
 public:
  static void Set(ITutorialAnalytics* handler);
};

// The framework's tutorial reporting: the extra handler, when one is
// installed, hears of every start, completion and skip.
class Analytics {
 public:
  static ITutorialAnalytics* customAnalytics() { return customAnalytics_; }
  static void LogTutorialStarted(const std::string& analyticsName);
  static void LogTutorialCompleted(const std::string& analyticsName);
  static void LogTutorialSkipped(const std::string& analyticsName);

 private:
  friend class CustomTutorialAnalytics;
  static inline ITutorialAnalytics* customAnalytics_ = nullptr;
};

}  // namespace ZK::Tutorial
