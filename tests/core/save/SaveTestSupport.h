#pragma once

// Fixture pieces of the save store tests: a private data folder with its
// own preference store, scoped environment variables and time zones.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/prefs/PlayerPrefs.h"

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

// A fresh folder per test, bound to the preference store.
class TempDataFolder {
public:
    TempDataFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("flipride-save-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::PlayerPrefs::Open(path_.string());
    }
    ~TempDataFolder() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    const std::filesystem::path& path() const { return path_; }
    // Binds the preference store to the folder again, as a restart does.
    void Reopen() const { engine::PlayerPrefs::Open(path_.string()); }

private:
    std::filesystem::path path_;
};

}  // namespace savetest
