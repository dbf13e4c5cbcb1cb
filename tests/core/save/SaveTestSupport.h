#pragma once

// Fixture pieces of the save store tests: a private data folder with its
// own preference store, scoped environment variables and time zones.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/save/Bytes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempDataFolder.h"

namespace savetest {

class ScopedEnv {
 public:
  // value nullptr removes the variable while the guard lives.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) : env_("TZ", tz) { tzset(); }
  ~ScopedTimeZone() { tzset(); }

 private:
  ScopedEnv env_;
};

// A fresh data folder per test.
struct TempDataFolder : testsupport::TempDataFolder {
  TempDataFolder() : testsupport::TempDataFolder("save") {}
};

// zlib's own gzip reader, as an independent check of what the save layers
// write.
inline ZK::Bytes GunzipWithZlib(const ZK::Bytes& member) {
  using ZK::Bytes;
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, 31), Z_OK);
  Bytes out(1 << 20);
  z.next_in = const_cast<Bytef*>(member.data());
  z.avail_in = static_cast<uInt>(member.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

}  // namespace savetest
