/*
 * Checks the identity, data folder, quit request and URL calls of Application, and the size
 * settings of Screen. Both classes keep static state, so the fixture resets Application around
 * each test and the Screen test resets its own class. Folder tests work below a temporary root
 * that is deleted afterwards, with ScopedEnv changing environment variables for one block at a
 * time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
 public:
  // An empty optional removes the variable, while an empty string sets it to empty; the folder
  // test needs both.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string, because the pointer from getenv may no longer be
    // valid after setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is removed again, not left behind as an empty one.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders. A
    // folder left over under the same id is removed next.
    root_ = fs::temp_directory_path() / ("flipride-app-test-" + std::to_string(getpid()));
    fs::remove_all(root_);
    Application::ResetForTests();
  }
  void TearDown() override {
    Application::ResetForTests();
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(ApplicationTest, IdentityDefaults) {
  EXPECT_EQ(Application::identifier(), "io.flipride.game");
  EXPECT_EQ(Application::version(), "0.1.0");
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Application::isMobilePlatform());
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, DataFolderChoiceOrderAndCreation) {
  // HOME points below the root, so the default folder is created there and not in the real home of
  // the user.
  ScopedEnv home("HOME", (root_ / "home").string());
  {
    ScopedEnv game("GAME_DATA_DIR", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "home/.local/share/flipride").string());
    EXPECT_TRUE(fs::is_directory(root_ / "home/.local/share/flipride"));
  }
  {
    ScopedEnv game("GAME_DATA_DIR", "");  // empty counts as unset
    ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").string());
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "xdg/flipride").string());
  }
  {
    // GAME_DATA_DIR is used as it stands and wins over XDG_DATA_HOME, which gets an app folder
    // added to it. The override set below wins over both.
    ScopedEnv game("GAME_DATA_DIR", (root_ / "env").string());
    ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").string());
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "env").string());
    Application::SetDataPathOverride((root_ / "flag").string());
    EXPECT_EQ(Application::persistentDataPath(), (root_ / "flag").string());
    EXPECT_TRUE(fs::is_directory(root_ / "flag"));
  }
}

TEST_F(ApplicationTest, UncreatableDataFolderIsReportedOnce) {
  fs::create_directories(root_);
  { std::ofstream(root_ / "file") << "x"; }
  // A plain file stands where a parent folder is needed, so the folder cannot be created.
  Application::SetDataPathOverride((root_ / "file" / "sub").string());
  LogCapture capture;
  Application::persistentDataPath();
  // The second call fails in the same way but must not log again.
  Application::persistentDataPath();
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(ApplicationTest, QuitRequestReachesPollerAndHandler) {
  int handled = -1;
  Application::SetQuitHandler([&](int code) { handled = code; });
  EXPECT_FALSE(Application::quitRequested());
  // The process keeps running: the request is stored for code that polls, and the handler gets the
  // exit code.
  Application::Quit(3);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(Application::exitCode(), 3);
  EXPECT_EQ(handled, 3);
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OpenUrlIsRecordedNotExecuted) {
  LogCapture capture;
  Application::OpenURL("https://example.invalid/$(touch x)");
  ASSERT_EQ(Application::openedUrls().size(), 1u);
  EXPECT_TRUE(capture.Contains("https://example.invalid/"));
}

TEST(ScreenTest, ResolutionAndSafeArea) {
  Screen::ResetForTests();
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  Screen::SetResolution(385, 685, false);
  // The safe area follows the resolution and covers all of it from (0, 0).
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 385, 685));
  Screen::SetCurrentResolution({1080, 1920, 30.0f});
  EXPECT_EQ(Screen::currentResolution().refreshRateHz, 30.0f);
  Screen::SetMultiTouchEnabled(false);
  EXPECT_FALSE(Screen::multiTouchEnabled());
  // Restores the defaults for later tests, and the check after it shows that multi-touch is among
  // them.
  Screen::ResetForTests();
  EXPECT_TRUE(Screen::multiTouchEnabled());
}

}  // namespace
}  // namespace engine
