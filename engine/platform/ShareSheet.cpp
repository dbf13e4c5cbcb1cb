/*
 * Delivers a share request as files in a fresh outbox folder, then picks an outcome, records the
 * request and posts the callback to the main-thread queue. Files are written on the calling thread
 * before Share returns; only the answer is deferred. The mutex guards the default and scripted
 * outcomes, which may be set while requests are made.
 */
#include "engine/platform/ShareSheet.h"

#include <filesystem>
#include <mutex>

#include "engine/platform/Application.h"
#include "engine/platform/FileNames.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformRecorder.h"
#include "engine/platform/RgbaImage.h"
#include "engine/platform/ScriptedQueue.h"
#include "engine/prefs/DurableFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ShareState {
  std::mutex mutex;
  ShareOutcome fallback = ShareOutcome::Shared;
  ScriptedQueue<ShareOutcome> scripted;
};

ShareState& S() {
  static ShareState state;
  return state;
}

std::string SafeFileName(const std::string& name) { return IsPlainFileName(name) ? name : "Share.png"; }

ShareOutcome NextOutcome() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().scripted.Next(S().fallback);
}

// A folder of its own for the request; empty when none can be made.
fs::path NewOutboxFolder(std::string& error) {
  // Any failure to create the outbox is left to surface in the loop, where making the subfolder
  // then fails too.
  const fs::path outbox(ShareSheet::OutboxPath());
  std::error_code ec;
  fs::create_directories(outbox, ec);
  for (int n = 1; n < 1000000; ++n) {
    const fs::path folder = outbox / ("share-" + std::to_string(n));
    // An existing folder gives false without an error, so the next number is tried: with share-1
    // and share-2 present, the result is share-3. Creating the folder is also what claims the
    // number, so two requests cannot get the same one.
    if (fs::create_directory(folder, ec)) return folder;
    if (ec) break;
  }
  // The code is clear when the loop merely ran out of numbers, so no system message is added then.
  error = "cannot make a folder in " + outbox.string() + (ec ? ": " + ec.message() : "");
  return {};
}

bool WriteRequest(const fs::path& folder, const std::string& text, const RgbaImage& image, const std::string& fileName,
                  std::string& error) {
  if (!image.WritePng((folder / fileName).string(), &error)) return false;
  return DurableFile::Replace(folder / "text.txt", text, error);
}

}  // namespace

void ShareSheet::Share(const std::string& text, const RgbaImage& image, const std::string& fileName, Callback done) {
  const std::string name = SafeFileName(fileName);
  std::string error;
  const fs::path folder = NewOutboxFolder(error);
  const bool written = !folder.empty() && WriteRequest(folder, text, image, name, error);
  // A scripted outcome is consumed only when the files were written; after a failure it stays
  // queued for the next request.
  const ShareOutcome outcome = written ? NextOutcome() : ShareOutcome::NotShared;
  PlatformRecorder::Line line{{"text", text}, {"file", name}, {"outcome", EnumToName(outcome)}};
  if (written) line["folder"] = folder.string();
  if (!error.empty()) line["error"] = error;
  recorder().Record("share", std::move(line));
  // Posted after a failure too, so a caller with a callback is answered either way.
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
  S().scripted.Queue(outcomes);
}

std::string ShareSheet::OutboxPath() {
  return (fs::path(Application::persistentDataPath()) / "platform" / "outbox").string();
}

PlatformRecorder& ShareSheet::recorder() {
  static PlatformRecorder* record = new PlatformRecorder("share");  // never destroyed: usable at exit
  return *record;
}

// Clears memory only: outbox folders stay on disk, so numbering continues past them.
void ShareSheet::ResetForTests() {
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().fallback = ShareOutcome::Shared;
    S().scripted.Clear();
  }
  recorder().Clear();
}

}  // namespace engine
