#pragma once

#include <string>
#include <vector>

namespace flipride {

class RunState;

// Writes the scene flow and the runs of an autoplay session to standard
// output ("[autoplay] scene loaded: Menu | loaded: MarmoSplash, Menu"), so
// that a headless session shows what it went through: after each scene load
// the objects then alive ("live objects: 812 (3 persistent)"), after each
// run its road and what its pickups credited. Attach after the engine is
// up; signals die with an engine reset.
class AutoplayReporter {
 public:
  static constexpr const char* PREFIX = "[autoplay] ";

  static void Attach(RunState* runState);
  static void Detach();
  // Every line written since Attach.
  static const std::vector<std::string>& Lines();
};

}  // namespace flipride
