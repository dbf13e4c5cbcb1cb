#pragma once

// Benchmarks run in two forms: by hand at their full length, and under the
// test command (FLIPRIDE_BENCH_SMOKE set) once and short, so that a crash or
// a failed check in one fails the tests instead of going unseen.

#include <cstdlib>
#include <string_view>

namespace benchsmoke {

inline bool SmokeRun() {
  const char* v = std::getenv("FLIPRIDE_BENCH_SMOKE");
  return v != nullptr && *v != '\0' && std::string_view(v) != "0";
}

// `full` by hand, `smoke` under the test command.
template <typename T>
T FullOrSmoke(T full, T smoke) {
  return SmokeRun() ? smoke : full;
}

}  // namespace benchsmoke
