#include "devtools/profiling/ApiTimer.h"

#include <cmath>

#include "core/log/DevLog.h"
#include "engine/platform/Log.h"

namespace ZK {

namespace {
constexpr const char* kCategory = "ApiTimer";
}

ApiTimer::ApiTimer(std::string text, std::vector<std::string>* collect)
    : m_Text(std::move(text)), m_Stopwatch(std::chrono::steady_clock::now()), collect_(collect) {}

ApiTimer::~ApiTimer() { Dispose(); }

void ApiTimer::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  const std::int64_t ticks =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_Stopwatch).count();
  const std::string line = FormatLine(m_Text, ticks, addMessage);
  // Shown through the engine log: the tagged logger keeps only severe levels.
  engine::Debug::Log(engine::LogType::Log, DevLog::BuildTag(kCategory) + " " + line);
  if (collect_ != nullptr) collect_->push_back(line);
}

std::string ApiTimer::FormatLine(const std::string& label, std::int64_t ticks, const std::string& addMessage) {
  if (ticks < MillisecondsFormFrom) {
    return "Profiled " + label + ": " + std::to_string(ticks) + " ticks " + addMessage;
  }
  const double milliseconds = static_cast<double>(ticks) / static_cast<double>(TicksPerMillisecond);
  return "Profiled " + label + ": " + std::to_string(std::llround(milliseconds)) + "ms " + addMessage;
}

}  // namespace ZK
