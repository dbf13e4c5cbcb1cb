#include "engine/platform/ShareSheet.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/platform/Application.h"
#include "engine/platform/Image.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformRecorder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ShareState {
  std::mutex mutex;
  ShareOutcome fallback = ShareOutcome::Shared;
  std::deque<ShareOutcome> scripted;
};

ShareState& S() {
  static ShareState state;
  return state;
}

std::string SafeFileName(const std::string& name) {
  const fs::path path(name);
  if (name.empty() || path.has_parent_path() || name == "." || name == ".." || name.find('\0') != std::string::npos)
    return "Share.png";
  return name;
}

ShareOutcome NextOutcome() {
  std::lock_guard<std::mutex> lock(S().mutex);
  if (S().scripted.empty()) return S().fallback;
  const ShareOutcome next = S().scripted.front();
  S().scripted.pop_front();
  return next;
}

// A folder of its own for the request; empty when none can be made.
fs::path NewOutboxFolder(std::string& error) {
  const fs::path outbox(ShareSheet::OutboxPath());
  std::error_code ec;
  fs::create_directories(outbox, ec);
  for (int n = 1; n < 1000000; ++n) {
    const fs::path folder = outbox / ("share-" + std::to_string(n));
    if (fs::create_directory(folder, ec)) return folder;
    if (ec) break;
  }
  error = "cannot make a folder in " + outbox.string() + (ec ? ": " + ec.message() : "");
  return {};
}

bool WriteRequest(const fs::path& folder, const std::string& text, const Image& image, const std::string& fileName,
                  std::string& error) {
  if (!image.WritePng((folder / fileName).string(), &error)) return false;
  std::ofstream out(folder / "text.txt", std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  if (!out) error = "cannot write " + (folder / "text.txt").string();
  return static_cast<bool>(out);
}

}  // namespace

const char* ShareOutcomeName(ShareOutcome outcome) {
  switch (outcome) {
    case ShareOutcome::Shared:
      return "Shared";
    case ShareOutcome::NotShared:
      return "NotShared";
    case ShareOutcome::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

void ShareSheet::Share(const std::string& text, const Image& image, const std::string& fileName, Callback done) {
  const std::string name = SafeFileName(fileName);
  std::string error;
  const fs::path folder = NewOutboxFolder(error);
  const bool written = !folder.empty() && WriteRequest(folder, text, image, name, error);
  const ShareOutcome outcome = written ? NextOutcome() : ShareOutcome::NotShared;
  PlatformRecorder::Line line{{"text", text}, {"file", name}, {"outcome", ShareOutcomeName(outcome)}};
  if (written) line["folder"] = folder.string();
  if (!error.empty()) line["error"] = error;
  recorder().Record("share", std::move(line));
  MainThreadQueue::Post([done = std::move(done), outcome] {
    if (done) done(outcome);
  });
}

void ShareSheet::SetDefaultOutcome(ShareOutcome outcome) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().fallback = outcome;
}

void ShareSheet::QueueOutcomes(std::vector<ShareOutcome> outcomes) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().scripted.insert(S().scripted.end(), outcomes.begin(), outcomes.end());
}

std::string ShareSheet::OutboxPath() {
  return (fs::path(Application::persistentDataPath()) / "platform" / "outbox").string();
}

PlatformRecorder& ShareSheet::recorder() {
  static PlatformRecorder* record = new PlatformRecorder("share");  // never destroyed: usable at exit
  return *record;
}

void ShareSheet::ResetForTests() {
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().fallback = ShareOutcome::Shared;
    S().scripted.clear();
  }
  recorder().Clear();
}

}  // namespace engine
