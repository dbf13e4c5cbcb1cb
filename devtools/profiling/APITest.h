#pragma once

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/profiling/ApiTimer.h"
#include "engine/object/Component.h"

namespace ZK {

// Timed loops over small engine and language operations, so a developer can
// compare the cost of alternatives on a device. Each label is one timed block
// of `number` iterations; the lines go to the log (and to `results` when set).
// Nothing in the game starts it: `game api-test [N]` or a scene does.
class APITest : public engine::Component {
 public:
  // Same behaviour as ApiTimer; the test's own name for it.
  class Timer : public ApiTimer {
   public:
    using ApiTimer::ApiTimer;
  };

  template <class V>
  void Fields(V&) {}

  void RunNow(int number);

  void FunctionCallTests(int number);
  void EventTests(int number);
  void GetComponentTests(int number);
  static void Vector3Tests(int number, std::vector<std::string>* results = nullptr);
  void StringConcats(int number);

  // Empty targets of the call and event loops.
  void CallMe();
  void OnInt(std::int32_t value);

  static void AppendForEach(std::ostringstream& builder, const std::vector<std::any>& items);
  static void AppendFor(std::ostringstream& builder, const std::vector<std::any>& items);

  // Receives every line written, in order (a developer run prints them).
  std::vector<std::string>* results = nullptr;

 private:
  int calls_ = 0;
};

}  // namespace ZK
