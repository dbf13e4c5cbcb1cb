/*
 * Takes a start time at construction, and on the first Dispose turns the elapsed time into one
 * line for the engine log and, if given, the caller's list. The destructor calls Dispose as well,
 * so leaving the scope is enough. The list is not owned and must outlive the timer.
 */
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
  // The clock is read before formatting and logging, which keeps their cost out of the result.
  const std::int64_t ticks =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_Stopwatch).count();
  const std::string line = FormatLine(m_Text, ticks, addMessage);
  // Shown through the engine log: the tagged logger keeps only severe levels.
  engine::Debug::Log(engine::LogType::Log, DevLog::BuildTag(kCategory) + " " + line);
  if (collect_ != nullptr) collect_->push_back(line);
}

std::string ApiTimer::FormatLine(const std::string& label, std::int64_t ticks, const std::string& addMessage) {
  const std::string head = "Profiled " + label + ": ";
  if (ticks < MillisecondsFormFrom) return head + std::to_string(ticks) + " ticks " + addMessage;
  const auto in = [ticks](std::int64_t ticksPerUnit) {
    // llround rounds halves away from zero: 2,500,000 ticks read 3ms, while 400,000 give 0 and
    // fall through to 400us.
    return std::llround(static_cast<double>(ticks) / static_cast<double>(ticksPerUnit));
  };
  // Whole milliseconds would read 0 for a block under half a millisecond.
  if (const long long milliseconds = in(TicksPerMillisecond); milliseconds > 0) {
    return head + std::to_string(milliseconds) + "ms " + addMessage;
  }
  return head + std::to_string(in(TicksPerMicrosecond)) + "us " + addMessage;
}

}  // namespace ZK
