/*
 * Builds log entries and delivers each one to standard error, unless that is held off, and to the
 * registered sinks. Debug::Log adds the context name and a stack trace, LogLine adds neither, and
 * both end in Emit. One recursive mutex guards the shared state and stays locked through a
 * delivery, which keeps lines from different threads whole and in order. LogCapture is itself a
 * sink, with a buffer and a mutex of its own.
 */
#include "engine/platform/Log.h"
#include "engine/platform/LogLine.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "engine/object/Object.h"

namespace engine {

namespace {

struct LogState {
  // Recursive so that a sink may log: its line reaches the sinks again.
  std::recursive_mutex mutex;
  // No traces until configured: a start-up failure stays one clear line.
  StackTraceLogType detail[5] = {StackTraceLogType::None, StackTraceLogType::None, StackTraceLogType::None,
                                 StackTraceLogType::None, StackTraceLogType::None};
  std::vector<std::pair<int, Debug::Sink>> sinks;
  int nextSinkId = 1;
  bool stderrEnabled = true;
  // A count rather than a flag, so captures can nest: with two silencing captures alive it is 2,
  // and standard error stays off until both are gone.
  int silencers = 0;
};

// Never destroyed, so that lines logged during exit (worker threads, static
// destructors) still have somewhere to go.
LogState& State() {
  static LogState* s = new LogState();
  return *s;
}

int Index(LogType t) {
  int i = static_cast<int>(t);
  // A value outside the enum uses the slot of Log, so the five-entry table is never indexed out of
  // range.
  return i >= 0 && i < 5 ? i : static_cast<int>(LogType::Log);
}

std::string Demangle(const char* name) {
  int status = 0;
  // The demangler returns memory from malloc, hence std::free as the deleter. A name it cannot
  // decode is returned unchanged.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

const void* OwnModuleBase() {
  Dl_info info{};
  // Looks up the load address of the binary that holds this code; frames with the same base count
  // as the program's own.
  if (dladdr(reinterpret_cast<void*>(&CaptureStackTrace), &info) == 0) return nullptr;
  return info.dli_fbase;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

std::string CaptureStackTrace(StackTraceLogType detail, int skipFrames) {
  if (detail == StackTraceLogType::None) return {};
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  int n = backtrace(frames, kMaxFrames);
  const void* ownBase = OwnModuleBase();
  std::string out;
  // Frame 0 is this function. Debug::Log passes 1 to drop itself too, so its traces start at frame
  // 2; a negative count is taken as 0.
  for (int i = 1 + (skipFrames > 0 ? skipFrames : 0); i < n; ++i) {
    Dl_info info{};
    bool found = dladdr(frames[i], &info) != 0;
    bool own = found && info.dli_fbase == ownBase;
    // "Script" frames are the program's own code; library frames only in Full.
    if (detail == StackTraceLogType::ScriptOnly && !own) continue;
    char line[512];
    if (found && info.dli_sname) {
      std::string sym = Demangle(info.dli_sname);
      // Whatever lies beyond main is process start-up, so the trace ends here.
      if (sym == "main" || sym == "__libc_start_main") {
        out += "  at " + sym + "\n";
        break;
      }
      out += "  at " + sym;
    } else if (found && info.dli_fname) {
      // Without a symbol the frame is given as file name plus offset from the load address, which
      // stays the same between runs: address 0x5010 in a module loaded at 0x4000 prints as
      // +0x1010.
      const char* base = info.dli_fname;
      for (const char* p = info.dli_fname; *p; ++p)
        if (*p == '/') base = p + 1;
      std::snprintf(
          line, sizeof line, "  at %s+0x%zx", base,
          static_cast<size_t>(static_cast<const char*>(frames[i]) - static_cast<const char*>(info.dli_fbase)));
      out += line;
    } else {
      std::snprintf(line, sizeof line, "  at %p", frames[i]);
      out += line;
    }
    out += '\n';
  }
  return out;
}

TracedException::TracedException()
    : stackTrace_(CaptureStackTrace(Debug::GetStackTraceLogType(LogType::Exception), 1)) {}

std::string ExceptionTypeName(const std::exception& e) { return Demangle(typeid(e).name()); }

std::string ExceptionText(const std::exception& e) {
  std::string text = ExceptionTypeName(e) + ": " + e.what();
  // TracedException does not derive from std::exception, so this is a cross-cast that succeeds
  // only for exceptions inheriting from both.
  if (auto* traced = dynamic_cast<const TracedException*>(&e); traced && !traced->stackTrace().empty()) {
    text += '\n';
    text += traced->stackTrace();
    if (text.back() == '\n') text.pop_back();
  }
  try {
    // Throws the nested exception if there is one and otherwise does nothing. The recursive call
    // then adds the inner exception's own nested ones, so the whole chain is printed from the
    // outside in.
    std::rethrow_if_nested(e);
  } catch (const std::exception& inner) {
    text += "\n ---> " + ExceptionText(inner);
  } catch (...) {
    text += "\n ---> (an exception that is not a std::exception)";
  }
  return text;
}

namespace {
void Emit(const LogEntry& entry);
}  // namespace

void Debug::Log(LogType type, std::string_view message, const Object* context) {
  LogEntry entry;
  entry.type = type;
  entry.message.assign(message);
  if (context) entry.contextName = context->name();
  // The stack is walked before Emit takes the lock, so a slow trace does not hold up lines from
  // other threads.
  entry.stackTrace = CaptureStackTrace(GetStackTraceLogType(type), 1);
  Emit(entry);
}

void LogLine(LogType type, std::string_view message) {
  LogEntry entry;
  entry.type = type;
  entry.message.assign(message);
  Emit(entry);
}

namespace {
void Emit(const LogEntry& entry) {
  LogState& s = State();
  // Held until the last sink returns. A sink may log on its own thread, but must not wait for
  // another thread that logs, as that one would be blocked here.
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.stderrEnabled && s.silencers == 0) {
    std::string text = entry.message;
    if (!entry.contextName.empty()) text += " (context: " + entry.contextName + ")";
    text += '\n';
    text += entry.stackTrace;
    // Text and trace go out in one write, and the flush gets them out even if the process dies
    // right after.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
  // Because this is a copy, a sink removed during the delivery still gets this line, and an added
  // one starts with a later Emit.
  auto sinks = s.sinks;  // a sink may add or remove sinks
  for (auto& [id, sink] : sinks) {
    try {
      sink(entry);
    } catch (...) {
      // A failing receiver must not take the caller down with it.
    }
  }
}
}  // namespace

void Debug::LogException(const std::exception& e, const Object* context) {
  Log(LogType::Exception, ExceptionText(e), context);
}

void Debug::SetStackTraceLogType(LogType type, StackTraceLogType detail) {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  State().detail[Index(type)] = detail;
}

StackTraceLogType Debug::GetStackTraceLogType(LogType type) {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  return State().detail[Index(type)];
}

int Debug::AddSink(Sink sink) {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  int id = State().nextSinkId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

// An unknown id changes nothing.
void Debug::RemoveSink(int id) {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
  }
}

void Debug::SetStderrEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  State().stderrEnabled = enabled;
}

bool Debug::stderrEnabled() {
  std::lock_guard<std::recursive_mutex> lock(State().mutex);
  return State().stderrEnabled;
}

// ---- LogCapture ----

struct LogCapture::Impl {
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

LogCapture::LogCapture(bool silenceStderr) : impl_(new Impl()), silenced_(silenceStderr) {
  Impl* impl = impl_;
  // The sink keeps a bare pointer to the Impl, which must therefore outlive the registration.
  sinkId_ = Debug::AddSink([impl](const LogEntry& e) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->entries.push_back(e);
  });
  if (silenced_) {
    std::lock_guard<std::recursive_mutex> lock(State().mutex);
    ++State().silencers;
  }
}

LogCapture::~LogCapture() {
  // Must come before the delete: RemoveSink waits for the mutex that Emit holds while delivering,
  // so afterwards no other thread can still be adding to the buffer.
  Debug::RemoveSink(sinkId_);
  if (silenced_) {
    std::lock_guard<std::recursive_mutex> lock(State().mutex);
    --State().silencers;
  }
  delete impl_;
}

// Returns a copy, so the caller can go through it while other threads keep logging.
std::vector<LogEntry> LogCapture::entries() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->entries;
}

size_t LogCapture::size() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->entries.size();
}

size_t LogCapture::Count(LogType type) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t n = 0;
  for (const auto& e : impl_->entries) n += e.type == type;
  return n;
}

size_t LogCapture::CountContaining(std::string_view text) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t n = 0;
  for (const auto& e : impl_->entries) n += e.message.find(text) != std::string::npos;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->entries.clear();
}

}  // namespace engine
