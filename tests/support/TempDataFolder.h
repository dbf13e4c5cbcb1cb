#pragma once

// A fresh data folder per test, shared by the test programs: the preference
// store and the application's data path point at it while it lives.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace testsupport {

class TempDataFolder {
 public:
  // `prefix` keeps the folders of different test programs apart.
  explicit TempDataFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ =
        std::filesystem::temp_directory_path() / ("flipride-" + prefix + "-" + std::string(info->test_suite_name()) +
                                                  "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::Application::SetDataPathOverride(path_.string());
    engine::PlayerPrefs::Open(path_.string());
  }
  ~TempDataFolder() {
    engine::PlayerPrefs::Close();
    engine::Application::SetDataPathOverride("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // The preference store read again from its file, as a new process would.
  void Reopen() const { engine::PlayerPrefs::Open(path_.string()); }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
