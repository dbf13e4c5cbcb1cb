#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// How much of the call stack is attached to a line of a given level (None for
// every level until set).
enum class StackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;   // empty when the level's detail is None
  std::string contextName;  // name of the context object, if one was given
};

// The platform log. Thread-safe: lines from worker threads are delivered
// whole, in the order they were logged.
class Debug {
 public:
  static void Log(LogType type, std::string_view message, const Object* context = nullptr);
  static void Log(std::string_view message, const Object* context = nullptr) { Log(LogType::Log, message, context); }
  static void LogWarning(std::string_view message, const Object* context = nullptr) {
    Log(LogType::Warning, message, context);
  }
  static void LogError(std::string_view message, const Object* context = nullptr) {
    Log(LogType::Error, message, context);
  }
  static void LogAssertion(std::string_view message, const Object* context = nullptr) {
    Log(LogType::Assert, message, context);
  }
  // Logged at level Exception as ExceptionText(e).
  static void LogException(const std::exception& e, const Object* context = nullptr);

  static void SetStackTraceLogType(LogType type, StackTraceLogType detail);
  static StackTraceLogType GetStackTraceLogType(LogType type);

  // Extra receivers of every line (a crash reporter, a log file, a capture).
  // A sink may log itself; that line reaches the sinks again.
  using Sink = std::function<void(const LogEntry&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Standard error output; on by default. LogCapture can hold it off.
  static void SetStderrEnabled(bool enabled);
  static bool stderrEnabled();
};

// The type name (demangled) of the dynamic type of e.
std::string ExceptionTypeName(const std::exception& e);
// "Type: message", then the stack trace recorded at the throw when the
// exception carries one (TracedException), then each nested exception as
// " ---> Type: message".
std::string ExceptionText(const std::exception& e);

// Frames of the caller's stack, one "  at symbol" line each, skipping the
// innermost skipFrames frames besides this function itself.
std::string CaptureStackTrace(StackTraceLogType detail, int skipFrames = 0);

// An exception that records the stack where it was made, for ExceptionText.
class TracedException {
 public:
  TracedException();
  virtual ~TracedException() = default;
  const std::string& stackTrace() const { return stackTrace_; }

 private:
  std::string stackTrace_;
};

// Collects every line logged while it lives, for tests; by default also holds
// off standard error output. Captures nest.
class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  size_t size() const;
  size_t Count(LogType type) const;
  // Lines whose message contains the text.
  size_t CountContaining(std::string_view text) const;
  bool Contains(std::string_view text) const { return CountContaining(text) > 0; }
  void Clear();

 private:
  struct Impl;
  Impl* impl_;
  int sinkId_;
  bool silenced_;
};

}  // namespace engine
