/*
 * Turns each request into a line of JSON text, keeps it in a bounded deque and appends the
 * unwritten tail to the service's file. Record, Flush and FlushAll all write through FlushLocked,
 * which expects the recorder's mutex to be held. A process-wide registry of live recorders lets
 * FlushAll reach each of them.
 */
#include "engine/platform/PlatformRecorder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<PlatformRecorder*> recorders;
};

Registry& Live() {
  static Registry* registry = new Registry();  // never destroyed: recorders may outlive static destruction
  return *registry;
}

}  // namespace

PlatformRecorder::PlatformRecorder(std::string service) : service_(std::move(service)) {
  std::lock_guard<std::mutex> lock(Live().mutex);
  Live().recorders.push_back(this);
}

PlatformRecorder::~PlatformRecorder() {
  {
    std::lock_guard<std::mutex> lock(Live().mutex);
    auto& all = Live().recorders;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
}

std::string PlatformRecorder::FilePath() const {
  return (std::filesystem::path(Application::persistentDataPath()) / "platform" / (service_ + ".jsonl")).string();
}

void PlatformRecorder::Record(const std::string& kind, Line fields) {
  Line line = Line::object();
  line["kind"] = kind;
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = std::move(it.value());
  }
  // Set after the fields are copied, so a "time" among them is overwritten.
  line["time"] = Time::realtimeSinceStartupAsDouble();
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.push_back(line.dump());
  ++waiting_;
  // After a failed write the count stays at or above the threshold, so each later Record tries
  // again.
  if (waiting_ >= FLUSH_THRESHOLD) FlushLocked();
  // A file that stays unwritable must not hold the whole session in memory.
  while (kept_.size() > KEPT_LINES) kept_.pop_front();
  // With 4096 lines all waiting, one more makes 4097 and the oldest is dropped; without this clamp
  // FlushLocked would start before the beginning of the deque.
  waiting_ = std::min(waiting_, kept_.size());
}

std::vector<PlatformRecorder::Line> PlatformRecorder::Lines() const {
  std::vector<Line> out;
  std::lock_guard<std::mutex> lock(mutex_);
  out.reserve(kept_.size());
  for (const std::string& text : kept_) out.push_back(Line::parse(text));
  return out;
}

std::vector<PlatformRecorder::Line> PlatformRecorder::Lines(const std::string& kind) const {
  std::vector<Line> out;
  // Lines() returns parsed copies and releases the lock, so filtering runs unlocked. Count pays
  // for the same full parse.
  for (Line& line : Lines()) {
    if (line.value("kind", "") == kind) out.push_back(std::move(line));
  }
  return out;
}

std::size_t PlatformRecorder::Count(const std::string& kind) const { return Lines(kind).size(); }

bool PlatformRecorder::Flush() {
  std::lock_guard<std::mutex> lock(mutex_);
  return FlushLocked();
}

bool PlatformRecorder::FlushLocked() {
  if (waiting_ == 0) return true;
  const std::filesystem::path file = FilePath();
  std::error_code ec;
  // The error code is not examined: a missing folder makes the open fail, which the stream check
  // below reports.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  // With 300 lines kept and 256 waiting, writing starts at index 44.
  for (auto it = kept_.end() - static_cast<std::ptrdiff_t>(waiting_); it != kept_.end(); ++it) out << *it << '\n';
  out.flush();
  if (!out) {
    // Once per recorder: a full disk would otherwise log on every flush.
    if (!reportedWriteFailure_) Debug::LogError("Cannot write the platform record " + file.string());
    reportedWriteFailure_ = true;
    return false;
  }
  waiting_ = 0;
  return true;
}

void PlatformRecorder::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.clear();
  waiting_ = 0;
}

void PlatformRecorder::FlushAll() {
  // Held throughout, so a recorder's destructor blocks until the flushes end. The order is
  // registry lock first, then the recorder's own.
  std::lock_guard<std::mutex> lock(Live().mutex);
  for (PlatformRecorder* recorder : Live().recorders) recorder->Flush();
}

}  // namespace engine
