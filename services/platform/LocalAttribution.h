#pragma once

#include <map>
#include <string>

#include "engine/platform/PlatformRecorder.h"

namespace flipride {

// The attribution service as a local recorder ("platform/attribution.jsonl"):
// an event name with a map of text values.
class LocalAttribution {
 public:
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  engine::PlatformRecorder& recorder() { return recorder_; }
  void Reset() { recorder_.Clear(); }

 private:
  engine::PlatformRecorder recorder_{"attribution"};
};

}  // namespace flipride
