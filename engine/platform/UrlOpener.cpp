/*
 * Filters a link with IsAllowed, copies the settings out under their lock, and lets Spawn start
 * the opener only when desktop opening is switched on. Each path through Open also hands a line to
 * the recorder, so a request leaves a trace even when nothing is started. The setting and the
 * program name share one process-wide state behind a mutex.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/PlatformRecorder.h"

extern char** environ;

namespace engine {

namespace {

struct OpenerState {
  std::mutex mutex;
  bool allowed = false;
  std::string program = "xdg-open";
};

OpenerState& S() {
  static OpenerState* state = new OpenerState();  // never destroyed: usable at exit
  return *state;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Starts the opener with the address as its only argument; the child is
// reaped by a detached waiter so it never lingers as a zombie.
bool Spawn(const std::string& program, const std::string& url, std::string& error) {
  std::string programCopy = program;
  std::string urlCopy = url;
  char* argv[] = {programCopy.data(), urlCopy.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, hence strerror(rc). A 0 says
  // only that the child was started; the waiter reads its exit status and drops it.
  const int rc = posix_spawnp(&pid, programCopy.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    error = program + ": " + std::strerror(rc);
    return false;
  }
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  std::size_t hostAt = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostAt = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostAt = 7;
  } else {
    return false;
  }
  if (hostAt >= url.size() || url[hostAt] == '/') return false;
  for (const char c : url) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

UrlOpener::Result UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Debug::LogWarning("Refused to open a link that is not an http or https address: " + url);
    recorder().Record("open", {{"url", url}, {"result", EnumToName(Result::Refused)}});
    return Result::Refused;
  }
  bool allowed = false;
  std::string program;
  {
    // Copied out so that the lock is not held while a process is started.
    std::lock_guard<std::mutex> lock(S().mutex);
    allowed = S().allowed;
    program = S().program;
  }
  Result result = Result::Recorded;
  std::string error;
  if (allowed) result = Spawn(program, url, error) ? Result::Opened : Result::Failed;
  PlatformRecorder::Line line{{"url", url}, {"result", EnumToName(result)}};
  if (!error.empty()) {
    line["error"] = error;
    Debug::LogError("Cannot open " + url + ": " + error);
  }
  recorder().Record("open", std::move(line));
  return result;
}

void UrlOpener::SetDesktopOpeningAllowed(bool allowed) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().allowed = allowed;
}

bool UrlOpener::desktopOpeningAllowed() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().allowed;
}

void UrlOpener::SetOpenerProgram(std::string program) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().program = std::move(program);
}

PlatformRecorder& UrlOpener::recorder() {
  static PlatformRecorder* record = new PlatformRecorder("url");  // never destroyed: usable at exit
  return *record;
}

void UrlOpener::ResetForTests() {
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().allowed = false;
    S().program = "xdg-open";
  }
  recorder().Clear();
}

}  // namespace engine
