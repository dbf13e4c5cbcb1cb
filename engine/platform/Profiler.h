#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Named timing markers and recorders of their per-frame totals, the way a
// platform profiler offers them. Code wraps its work in a marker scope;
// a recorder keeps the total of its marker for each of the latest frames
// (0 for a frame in which the marker did not run). Main thread only.
class Profiler {
 public:
  // Adds `nanoseconds` to this frame's total of `marker`.
  static void Add(const std::string& marker, std::int64_t nanoseconds);
  // This frame's totals become a sample of every recorder; called by the
  // frame loop at the start of each frame.
  static void EndFrame();

  struct Stat {
    std::string category;
    std::string name;
    std::string unit;
  };
  // The statistics a recorder can follow: every marker timed so far, in the
  // "Scripts" category, in nanoseconds.
  static std::vector<Stat> AvailableStats();
};

class ProfilerMarkerScope {
 public:
  explicit ProfilerMarkerScope(std::string marker)
      : marker_(std::move(marker)), start_(std::chrono::steady_clock::now()) {}
  ~ProfilerMarkerScope();
  ProfilerMarkerScope(const ProfilerMarkerScope&) = delete;
  ProfilerMarkerScope& operator=(const ProfilerMarkerScope&) = delete;

 private:
  std::string marker_;
  std::chrono::steady_clock::time_point start_;
};

// The latest `capacity` per-frame totals of one marker, in nanoseconds.
class ProfilerRecorder {
 public:
  // Categories the profiler knows: "Render" and "Scripts". Another one (or
  // an empty name) makes a recorder that is not valid and records nothing.
  ProfilerRecorder(std::string category, std::string marker, int capacity);
  ~ProfilerRecorder();
  ProfilerRecorder(const ProfilerRecorder&) = delete;
  ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;

  bool Valid() const { return valid_; }
  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(samples_.size()); }
  const std::string& marker() const { return marker_; }
  // Oldest first.
  std::vector<std::int64_t> Samples() const { return samples_; }
  double SumOfSamples() const;
  // Stops recording.
  void Dispose();

  // Called by the profiler.
  void Push(std::int64_t nanoseconds);

 private:
  std::string marker_;
  int capacity_;
  bool valid_;
  std::vector<std::int64_t> samples_;
};

}  // namespace engine
