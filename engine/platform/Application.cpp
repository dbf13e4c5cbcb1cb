/*
 * Holds process-wide application state behind static accessors: identity, platform, focus and
 * pause flags, quit request, reachability and opened URLs. It all lives in one AppState guarded by
 * one mutex. That mutex is not recursive, so code that logs or runs a callback copies what it
 * needs under the lock and releases it first. The data folder is worked out afresh on each
 * request, from the override, the environment and the home folder.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

constexpr const char* kDefaultIdentifier = "io.flipride.game";
constexpr const char* kDefaultVersion = "0.1.0";  // the project's version
constexpr const char* kProductName = "Flipride";
constexpr const char* kCompanyName = "Flipride";
constexpr const char* kDataFolderName = "flipride";

struct AppState {
  std::mutex mutex;
  std::string identifier = kDefaultIdentifier;
  std::string version = kDefaultVersion;
  std::string productName = kProductName;
  std::string companyName = kCompanyName;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string dataOverride;
  // Paths whose failure has been logged, so that repeated lookups do not fill the log.
  std::set<std::string> reportedDataFailures;
  bool focused = true;
  bool paused = false;
  bool quitting = false;
  bool quitRequested = false;
  int exitCode = 0;
  std::function<void(int)> quitHandler;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::vector<std::string> openedUrls;
};

AppState& State() {
  // Initialisation of a local static is thread-safe, so the first caller may be on any thread.
  static AppState* s = new AppState();  // never destroyed: usable at exit
  return *s;
}

// An unset variable and one set to nothing both come back empty, so callers need a single test to
// move on to their next choice.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

// HOME wins over the user database, which serves processes started without that variable. Empty
// means neither source named a folder.
std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().identifier = std::move(id);
}
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string v) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().version = std::move(v);
}
const std::string& Application::productName() { return State().productName; }
const std::string& Application::companyName() { return State().companyName; }

RuntimePlatform Application::platform() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().platform = p;
}
// Follows the value given to SetPlatform, not the system the program runs on. platform() takes the
// lock itself, so this must not be called with the mutex held.
bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// The first non-empty source wins: override, GAME_DATA_DIR, XDG_DATA_HOME, home folder, current
// folder. The first two are used as they stand, while the XDG folder gets kDataFolderName
// appended: /srv/data leads to that subfolder of /srv/data.
std::string Application::persistentDataPath() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    path = State().dataOverride;
  }
  if (path.empty()) path = Env("GAME_DATA_DIR");
  if (path.empty()) {
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty()) path = (std::filesystem::path(xdg) / kDataFolderName).string();
  }
  if (path.empty()) {
    std::string home = HomeFolder();
    if (!home.empty())
      path = (std::filesystem::path(home) / ".local" / "share" / kDataFolderName).string();
    else
      path = (std::filesystem::current_path() / (std::string(kDataFolderName) + "-data")).string();
  }

  std::error_code ec;
  // An existing folder is not an error, so this can run on each call. The error_code overload
  // reports failure through ec instead of throwing.
  std::filesystem::create_directories(path, ec);
  // When creation failed, the second test is skipped and ec keeps the original reason for the
  // message below.
  if (ec || !std::filesystem::is_directory(path, ec)) {
    bool first;
    {
      std::lock_guard<std::mutex> lock(State().mutex);
      // insert reports true only for a path not yet in the set. The lock ends before logging, so
      // the logger may call back into Application.
      first = State().reportedDataFailures.insert(path).second;
    }
    if (first)
      Debug::LogError("Cannot create the data folder " + path + ": " +
                      (ec ? ec.message() : std::string("not a folder")));
  }
  // The path is returned even when the folder could not be made, so callers must still handle
  // failing file access.
  return path;
}

void Application::SetDataPathOverride(std::string dir) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().dataOverride = std::move(dir);
}

bool Application::isFocused() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().focused;
}
void Application::SetFocused(bool focused) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().focused = focused;
}
bool Application::isPaused() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().paused;
}
void Application::SetPaused(bool paused) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().paused = paused;
}
bool Application::isQuitting() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().quitting;
}
void Application::SetQuitting(bool quitting) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().quitting = quitting;
}

// Records the request and then tells the handler, if one is set; it does not end the process or
// set the quitting flag. A later call replaces the code: Quit(0) followed by Quit(3) leaves 3 and
// runs the handler twice.
void Application::Quit(int exitCode) {
  std::function<void(int)> handler;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().quitRequested = true;
    State().exitCode = exitCode;
    // Copied so it can run after the lock is released. A handler that asks for exitCode() would
    // otherwise block on the mutex its own caller holds.
    handler = State().quitHandler;
  }
  if (handler) handler(exitCode);
}
bool Application::quitRequested() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().quitRequested;
}
int Application::exitCode() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().exitCode;
}
void Application::SetQuitHandler(std::function<void(int)> handler) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().quitHandler = std::move(handler);
}
void Application::ClearQuitRequest() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().quitRequested = false;
  State().exitCode = 0;
}

NetworkReachability Application::internetReachability() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().reachability = r;
}

void Application::OpenURL(const std::string& url) {
  const UrlOpener::Result result = UrlOpener::Open(url);
  // A refused URL leaves neither a record nor a log line; any other result counts as opened.
  if (result == UrlOpener::Result::Refused) return;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().openedUrls.push_back(url);
  }
  Debug::Log("Open URL: " + url);
}

// Returns a copy, so the caller can walk the list while other threads open more URLs.
std::vector<std::string> Application::openedUrls() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().openedUrls;
}

// Writes the fields directly because the public setters would lock the same mutex again. The
// product and company names have no setter and need no reset.
void Application::ResetForTests() {
  std::lock_guard<std::mutex> lock(State().mutex);
  AppState& s = State();
  s.identifier = kDefaultIdentifier;
  s.version = kDefaultVersion;
  s.platform = RuntimePlatform::LinuxPlayer;
  s.dataOverride.clear();
  s.focused = true;
  s.paused = false;
  s.quitting = false;
  s.quitRequested = false;
  s.exitCode = 0;
  s.quitHandler = nullptr;
  s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  s.openedUrls.clear();
}

}  // namespace engine
