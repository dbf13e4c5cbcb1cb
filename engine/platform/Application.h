#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 0, LinuxEditor = 1, Android = 2, IPhonePlayer = 3 };

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// What the game knows about the running application. Values that a device
// would supply are settable so tests can stand in for another device.
class Application {
 public:
  static const std::string& identifier();  // "io.flipride.game"
  static void SetIdentifier(std::string id);
  static const std::string& version();  // "0.1.0"
  static void SetVersion(std::string v);
  static const std::string& productName();  // "Flipride"
  static const std::string& companyName();

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool isEditor() { return platform() == RuntimePlatform::LinuxEditor; }
  static bool isMobilePlatform();

  // The data folder: the override (--data-dir), else $GAME_DATA_DIR, else
  // $XDG_DATA_HOME/flipride, else ~/.local/share/flipride. Created when first
  // asked for; a folder that cannot be created is logged once as an error.
  static std::string persistentDataPath();
  // An empty text removes the override.
  static void SetDataPathOverride(std::string dir);

  // Focus and pause as the frame loop last reported them.
  static bool isFocused();
  static void SetFocused(bool focused);
  static bool isPaused();
  static void SetPaused(bool paused);
  static bool isQuitting();
  static void SetQuitting(bool quitting);

  // Asks the frame loop to end after the current frame through the normal
  // quit path. The loop polls quitRequested() or installs a handler, which is
  // called on every request.
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();
  static void SetQuitHandler(std::function<void(int exitCode)> handler);
  // Forgets a request (a new run of the loop, tests).
  static void ClearQuitRequest();

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // Through UrlOpener: an http or https address is logged, remembered and
  // recorded, and handed to the desktop only when that is allowed; any other
  // address is refused with a warning.
  static void OpenURL(const std::string& url);
  // The addresses taken, oldest first.
  static std::vector<std::string> openedUrls();

  // Back to the defaults above (identifier, version, flags, override,
  // reachability, opened addresses).
  static void ResetForTests();
};

}  // namespace engine
