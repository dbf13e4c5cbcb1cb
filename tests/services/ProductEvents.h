/*
 * Turns the JSON lines of the product analytics recorder into short strings, so that a test can
 * compare a whole series of events at once. Reading leaves the recorder as it is;
 * ClearProductEvents() empties it and is called just before the calls a test wants to count.
 */
#pragma once

// The product-analytics recorder's lines as short texts, oldest first:
// "Design:<name>", "Progression:<status>:<level1>[:<level2>]",
// "Resource:<flow>:<currency>:<amount>:<itemType>:<itemId>".

#include <string>
#include <vector>

#include "services/platform/PlatformServices.h"

namespace analyticstest {

// Lines of a kind other than these three are skipped, and a missing field reads as empty text or
// 0.
inline std::vector<std::string> ProductEvents() {
  std::vector<std::string> events;
  for (const auto& line : flipride::PlatformServices::Current().product().recorder().Lines()) {
    const std::string kind = line.value("kind", "");
    if (kind == "design") {
      events.push_back("Design:" + line.value("name", ""));
    } else if (kind == "progression") {
      std::string text = "Progression:" + line.value("status", "") + ":" + line.value("progression01", "");
      if (line.contains("progression02")) text += ":" + line.value("progression02", "");
      events.push_back(text);
    } else if (kind == "resource") {
      // The amount is cut to a whole number: 40.0 gives "40" and 2.9 gives "2".
      events.push_back("Resource:" + line.value("flow", "") + ":" + line.value("currency", "") + ":" +
                       std::to_string(static_cast<int>(line.value("amount", 0.0))) + ":" + line.value("itemType", "") +
                       ":" + line.value("itemId", ""));
    }
  }
  return events;
}

inline void ClearProductEvents() { flipride::PlatformServices::Current().product().recorder().Clear(); }

}  // namespace analyticstest
