#pragma once

// Every DevLog line of every level while it lives, Warning and Log
// included (the platform log never gets those).

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/DevLog.h"

namespace testsupport {

class DevLogLines {
 public:
  struct Line {
    engine::LogType level;
    std::string tag;
    std::string message;
  };

  DevLogLines() { ZK::DevLog::OnEveryLog.AddListener({this, &DevLogLines::Take}); }
  ~DevLogLines() { ZK::DevLog::OnEveryLog.RemoveListener({this, &DevLogLines::Take}); }
  DevLogLines(const DevLogLines&) = delete;
  DevLogLines& operator=(const DevLogLines&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Lines of that category ("Ads" matches the tag "[GAME][Ads]") and level
  // holding the text.
  std::size_t Count(engine::LogType level, const std::string& category, const std::string& text) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
      return l.level == level && l.tag == ZK::DevLog::BuildTag(category) && l.message.find(text) != std::string::npos;
    }));
  }
  void Clear() { lines_.clear(); }

 private:
  void Take(engine::LogType level, const std::string& tag, const std::string& message) {
    lines_.push_back({level, tag, message});
  }

  std::vector<Line> lines_;
};

}  // namespace testsupport
