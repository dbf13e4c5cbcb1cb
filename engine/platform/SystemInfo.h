#pragma once

#include <string>

namespace engine {

// Device queries. Defaults come from the machine (uname, /proc/meminfo);
// tests set their own.
class SystemInfo {
 public:
  static std::string deviceModel();
  static std::string deviceName();
  static std::string operatingSystem();  // e.g. "Linux 6.1.0 x86_64"
  // The OS release text alone (e.g. "6.1.0").
  static std::string operatingSystemVersion();
  // Total memory in MB, from /proc/meminfo (MemTotal).
  static int systemMemorySize();
  // The mobile OS's API level; -1 here, where there is none.
  static int operatingSystemApiLevel();
  static int processorCount();

  static void SetDeviceModel(std::string v);
  static void SetDeviceName(std::string v);
  static void SetOperatingSystem(std::string os, std::string version);
  static void SetSystemMemorySize(int mb);
  static void SetOperatingSystemApiLevel(int level);

  static void ResetForTests();
};

}  // namespace engine
