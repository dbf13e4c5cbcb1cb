#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Callback.h"
#include "core/util/Format.h"
#include "engine/platform/Log.h"

namespace engine {
class Object;
}

namespace ZK {

// The tagged logger. A line is tagged "[<app short name>][<category>]"; only
// Error, Assert and Exception reach the platform log and OnSevereLog, other
// levels are built and dropped. Format forms never throw on a bad format.
// Callable from any thread.
class DevLog {
 public:
  using LogType = engine::LogType;
  // (level, tag, message)
  using LogEvent = Callback<LogType, const std::string&, const std::string&>;

  // Subscribers to severe lines (a crash or error reporter). Same set rules as
  // EventAction; safe to change and raise from different threads.
  class SevereLogEvent {
   public:
    constexpr SevereLogEvent() noexcept = default;
    SevereLogEvent(const SevereLogEvent&) = delete;
    SevereLogEvent& operator=(const SevereLogEvent&) = delete;

    void AddListener(const LogEvent& callback);
    void RemoveListener(const LogEvent& callback);
    bool HasListeners() const noexcept;
    void Raise(LogType level, const std::string& tag, const std::string& message) const;

   private:
    std::atomic<std::shared_ptr<const std::vector<LogEvent>>> list_;
  };

  static inline SevereLogEvent OnSevereLog;
  // Every line of every level, written out or not: lets diagnostics and
  // tests see the Warning and Log lines that the platform log never gets.
  static inline SevereLogEvent OnAnyLine;

  // Bits over level numbers: Error 0, Assert 1, Exception 4.
  static constexpr std::uint32_t EmittedLevels = 0x13;
  static constexpr std::size_t LongMessagePieceLength = 512;

  static bool IsEmitted(LogType level) noexcept;

  // The upper-cased application identifier after its last '.'; computed on
  // first use and cached.
  static std::string Tag();
  // Forgets the cached tag (the identifier changed, tests).
  static void ResetTagCache();
  // "[" + Tag() + "][" + category + "]"
  static std::string BuildTag(std::string_view category);

  static void Log(LogType level, std::string_view category, std::string_view message);
  static void Log(const engine::Object* context, LogType level, std::string_view category, std::string_view message);
  template <class A, class... R>
  static void Log(LogType level, std::string_view category, std::string_view format, const A& arg, const R&... args) {
    Log(level, category, FormatSafely(format, arg, args...));
  }
  template <class A, class... R>
  static void Log(const engine::Object* context, LogType level, std::string_view category, std::string_view format,
                  const A& arg, const R&... args) {
    Log(context, level, category, FormatSafely(format, arg, args...));
  }

#define ZK_DEVLOG_SHORTHAND(Name, Level)                                                                            \
  static void Name(std::string_view category, std::string_view message) { Log(Level, category, message); }          \
  static void Name(const engine::Object* context, std::string_view category, std::string_view message) {            \
    Log(context, Level, category, message);                                                                         \
  }                                                                                                                 \
  template <class A, class... R>                                                                                    \
  static void Name(std::string_view category, std::string_view format, const A& arg, const R&... args) {            \
    Log(Level, category, FormatSafely(format, arg, args...));                                                       \
  }                                                                                                                 \
  template <class A, class... R>                                                                                    \
  static void Name(const engine::Object* context, std::string_view category, std::string_view format, const A& arg, \
                   const R&... args) {                                                                              \
    Log(context, Level, category, FormatSafely(format, arg, args...));                                              \
  }

  ZK_DEVLOG_SHORTHAND(Log, LogType::Log)
  ZK_DEVLOG_SHORTHAND(LogWarning, LogType::Warning)
  ZK_DEVLOG_SHORTHAND(LogError, LogType::Error)
  ZK_DEVLOG_SHORTHAND(LogAssert, LogType::Assert)
#undef ZK_DEVLOG_SHORTHAND

  // Always logged: the platform's exception line, then OnSevereLog with level
  // Exception and the exception's full text (type, message, stack, causes).
  static void LogException(std::string_view category, const std::exception& exception);
  static void LogException(const engine::Object* context, std::string_view category, const std::exception& exception);

  // The format expanded with the arguments; a malformed format or a missing
  // argument gives "<format> (FORMAT EXCEPTION: <message>)" instead.
  template <class... Args>
  static std::string FormatSafely(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return FormatSafelyArgs(format, {});
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return FormatSafelyArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
  }
  static std::string FormatSafelyArgs(std::string_view format, std::span<const FormatArg> args);

  // Hands the message over in pieces of at most 512 UTF-16 units, in order.
  // A piece never ends inside a character, so a surrogate pair can shorten a
  // piece to 511 units. An empty message calls nothing.
  static void LogLongMessage(std::string_view message, const std::function<void(std::string_view)>& callback);

  // Writes "TRACE HELPER" to the platform log.
  static void TraceHelper();
};

}  // namespace ZK
