/*
 * Sums the time spent under each marker name and, once per frame, hands the totals to the
 * registered recorders. Marker scopes feed Add when they end; EndFrame pushes the totals and then
 * zeroes them. The first valid recorder installs the Input hook that drives EndFrame. All state is
 * shared and unlocked.
 */
#include "engine/platform/Profiler.h"

#include <algorithm>
#include <map>

#include "engine/loop/Engine.h"

namespace engine {

namespace {

struct ProfilerState {
  std::map<std::string, std::int64_t> frameTotals;
  std::vector<ProfilerRecorder*> recorders;
  int hookId = -1;
  bool resetConnected = false;
};

ProfilerState& S() {
  static ProfilerState state;
  if (!state.resetConnected) {
    state.resetConnected = true;
    // Forgetting the id makes the next valid recorder add the hook again after an engine reset.
    Engine::onReset().Connect([] { state.hookId = -1; });
  }
  return state;
}

void EnsureHook(ProfilerState& s) {
  if (s.hookId >= 0) return;
  s.hookId = Engine::AddHook(EngineHook::Input, [] { Profiler::EndFrame(); });
}

}  // namespace

void Profiler::Add(const std::string& marker, std::int64_t nanoseconds) { S().frameTotals[marker] += nanoseconds; }

void Profiler::EndFrame() {
  ProfilerState& s = S();
  for (ProfilerRecorder* r : s.recorders) {
    const auto it = s.frameTotals.find(r->marker());
    r->Push(it == s.frameTotals.end() ? 0 : it->second);
  }
  // Entries are zeroed, not erased, so AvailableStats still lists markers that ran in earlier
  // frames.
  for (auto& [name, total] : s.frameTotals) total = 0;
}

std::vector<Profiler::Stat> Profiler::AvailableStats() {
  std::vector<Stat> stats;
  for (const auto& [name, total] : S().frameTotals) stats.push_back({"Scripts", name, "TimeNanoseconds"});
  return stats;
}

ProfilerMarkerScope::~ProfilerMarkerScope() {
  // Reads the steady clock directly, so a source set on MonotonicClock does not affect marker
  // times.
  const auto spent = std::chrono::steady_clock::now() - start_;
  Profiler::Add(marker_, std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
}

ProfilerRecorder::ProfilerRecorder(std::string category, std::string marker, int capacity)
    : marker_(std::move(marker)),
      capacity_(std::max(capacity, 0)),
      valid_((category == "Render" || category == "Scripts") && !marker_.empty()) {
  if (!valid_) return;
  ProfilerState& s = S();
  s.recorders.push_back(this);
  EnsureHook(s);
}

ProfilerRecorder::~ProfilerRecorder() { Dispose(); }

void ProfilerRecorder::Dispose() {
  // Makes a second call harmless, such as the destructor's after an explicit Dispose. Samples
  // already taken stay readable.
  if (!valid_) return;
  valid_ = false;
  auto& list = S().recorders;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

double ProfilerRecorder::SumOfSamples() const {
  double sum = 0.0;
  for (std::int64_t s : samples_) sum += static_cast<double>(s);
  return sum;
}

void ProfilerRecorder::Push(std::int64_t nanoseconds) {
  if (capacity_ == 0) return;
  // At capacity 3, pushing 8 onto 5, 6, 7 leaves 6, 7, 8.
  if (static_cast<int>(samples_.size()) == capacity_) samples_.erase(samples_.begin());
  samples_.push_back(nanoseconds);
}

}  // namespace engine
