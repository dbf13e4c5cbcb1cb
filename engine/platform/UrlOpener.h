#pragma once

#include <string>

#include "engine/asset/Fields.h"

namespace engine {

class PlatformRecorder;

// Opening a link outside the game. Only http and https addresses are taken;
// each request is recorded ("platform/url.jsonl"). The desktop's opener is
// started only when the setting allows it, and then directly with the
// address as its one argument, never through a shell, so no address can
// become a command.
class UrlOpener {
 public:
  enum class Result { Recorded = 0, Opened = 1, Refused = 2, Failed = 3 };

  // An absolute http or https address with a host and without control
  // characters (none below 0x20, no DEL).
  static bool IsAllowed(const std::string& url);
  static Result Open(const std::string& url);

  // Off by default: the game runs without starting programs.
  static void SetDesktopOpeningAllowed(bool allowed);
  static bool desktopOpeningAllowed();
  // The opener started when allowed ("xdg-open"); looked up on PATH.
  static void SetOpenerProgram(std::string program);

  static PlatformRecorder& recorder();
  static void ResetForTests();
};

ENGINE_ENUM_NAMES(UrlOpener::Result, Recorded, Opened, Refused, Failed)

}  // namespace engine
