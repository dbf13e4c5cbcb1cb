#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// What a platform stand-in was asked, one JSON object per request: kept in
// memory for tests and appended to "platform/<service>.jsonl" in the data
// folder. Lines wait in memory until Flush() (the game flushes every
// recorder when it saves and when it quits) or until enough of them wait
// that holding more would only cost memory. Every line starts with "kind"
// and ends with "time", the real seconds since start. The file is only
// ever appended to. Lines still waiting when a recorder goes are not written
// (it may go at process exit, after the data folder's settings): owners
// flush first. Thread-safe.
class PlatformRecorder {
 public:
  using Line = nlohmann::ordered_json;
  // Lines kept in memory; older ones are dropped from memory (not from the file).
  static constexpr std::size_t KEPT_LINES = 4096;
  // Waiting lines that trigger a write without a flush.
  static constexpr std::size_t FLUSH_THRESHOLD = 256;

  explicit PlatformRecorder(std::string service);
  ~PlatformRecorder();
  PlatformRecorder(const PlatformRecorder&) = delete;
  PlatformRecorder& operator=(const PlatformRecorder&) = delete;

  const std::string& service() const { return service_; }
  // "<data folder>/platform/<service>.jsonl".
  std::string FilePath() const;

  // Appends {"kind": kind, ...fields, "time": seconds}; `fields` must be an
  // object (or null for none).
  void Record(const std::string& kind, Line fields = nullptr);
  // The lines in memory, oldest first.
  std::vector<Line> Lines() const;
  // The lines of one kind.
  std::vector<Line> Lines(const std::string& kind) const;
  std::size_t Count(const std::string& kind) const;
  // Writes the waiting lines; false (with one error line) when the file
  // cannot be written, the lines then stay waiting.
  bool Flush();
  // Forgets the lines in memory and the waiting ones (tests).
  void Clear();

  // Flushes every live recorder.
  static void FlushAll();

 private:
  bool FlushLocked();

  const std::string service_;
  mutable std::mutex mutex_;
  // As written to the file: a line of text is a fraction of its JSON tree,
  // and a long session keeps thousands. The newest `waiting_` of them are
  // not written yet.
  std::deque<std::string> kept_;
  std::size_t waiting_ = 0;
  bool reportedWriteFailure_ = false;
};

}  // namespace engine
