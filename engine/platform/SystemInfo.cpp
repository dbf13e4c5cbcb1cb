/*
 * Answers device queries from test overrides first, then from the Linux system, then from a fixed
 * fallback. Overrides share one mutex, which the getters that query the system release before
 * doing so. The API level has no system source, and the processor count has no override.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

namespace {

// An empty optional means no override. A value set to an empty string still counts as one and is
// returned as it is.
struct Overrides {
  std::mutex mutex;
  std::optional<std::string> deviceModel, deviceName, os, osVersion;
  std::optional<int> memoryMb;
  std::optional<int> apiLevel;
};

Overrides& State() {
  static Overrides* s = new Overrides();  // never destroyed: usable at exit
  return *s;
}

// Gives an empty string when the file cannot be read, which deviceModel turns into "PC".
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// "MemTotal:  16318460 kB" in MB; nullopt when the file has no such line.
std::optional<int> MemTotalMb(const char* path) {
  std::ifstream in(path);
  std::string key;
  long long kb = 0;
  std::string unit;
  while (in >> key) {
    if (key == "MemTotal:") {
      // Integer division rounds down: 16318460 kB gives 15935 MB. A malformed or non-positive
      // value yields nullopt, so the caller moves on to sysconf.
      if (in >> kb >> unit && kb > 0 && unit == "kB") return static_cast<int>(kb / 1024);
      return std::nullopt;
    }
    // Skips the rest of the line, so the next read starts at a key and not at a value or unit.
    in.ignore(1 << 16, '\n');
  }
  return std::nullopt;
}

}  // namespace

std::string SystemInfo::deviceModel() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().deviceModel) return *State().deviceModel;
  }
  std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string SystemInfo::deviceName() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().deviceName) return *State().deviceName;
  }
  char host[256] = {};
  // The last byte is never offered to gethostname and stays zero, so even a truncated name is
  // terminated.
  if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
  return host;
}

std::string SystemInfo::operatingSystem() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().os) return *State().os;
  }
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string SystemInfo::operatingSystemVersion() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().osVersion) return *State().osVersion;
  }
  utsname u{};
  if (uname(&u) != 0) return "";
  return u.release;
}

// Tries the override, then /proc/meminfo, then page count times page size, and gives 0 when none
// of them yields a value.
int SystemInfo::systemMemorySize() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().memoryMb) return *State().memoryMb;
  }
  if (const std::optional<int> fromProc = MemTotalMb("/proc/meminfo")) return *fromProc;
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying so that the byte count fits where long is 32 bits: 2097152 pages of
  // 4096 bytes give 8192 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int SystemInfo::processorCount() {
  unsigned n = std::thread::hardware_concurrency();
  // The standard library may return 0 when the count is unknown; callers get at least 1.
  return n ? static_cast<int>(n) : 1;
}

void SystemInfo::SetDeviceModel(std::string v) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().deviceModel = std::move(v);
}
void SystemInfo::SetDeviceName(std::string v) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().deviceName = std::move(v);
}
// Sets both texts under one lock, and neither is derived from the other, so the caller must keep
// them consistent.
void SystemInfo::SetOperatingSystem(std::string os, std::string version) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().os = std::move(os);
  State().osVersion = std::move(version);
}
void SystemInfo::SetSystemMemorySize(int mb) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().memoryMb = mb;
}
int SystemInfo::operatingSystemApiLevel() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().apiLevel.value_or(-1);
}

void SystemInfo::SetOperatingSystemApiLevel(int level) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().apiLevel = level;
}

// Once emptied, the getters query the machine again and the API level returns to -1.
void SystemInfo::ResetForTests() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().deviceModel.reset();
  State().deviceName.reset();
  State().os.reset();
  State().osVersion.reset();
  State().memoryMb.reset();
  State().apiLevel.reset();
}

}  // namespace engine
