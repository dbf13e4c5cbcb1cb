/*
 * Installs the developer tools into a running game and implements two command-line reports.
 * InstallDevTools puts up the save-slot screen and adds a chunk recorder to each loaded game
 * scene; under autoplay it also adds a component that drives a save and load round trip. The
 * recorders share one recordings asset and store it in a file, which RunChunksCommand later reads
 * and summarises. RunApiTestCommand stands apart and runs its timings in a headless engine.
 */
#include "app/DevTools.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "devtools/chunks/ChunkRecorder.h"
#include "devtools/chunks/ChunkRecordings.h"
#include "devtools/profiling/APITest.h"
#include "devtools/saveslots/SaveSlots.h"
#include "devtools/saveslots/SaveSlotsTest.h"
#include "devtools/saveslots/UI_SaveSlots.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/modes/StandInPlayButton.h"
#include "gameplay/run/RunState.h"

namespace flipride {

namespace {

// Turns recorded frame counts into seconds, which assumes recording at this rate.
constexpr double kFramesPerSecond = 60.0;
constexpr const char* kSaveSlotScreen = "SaveSlotScreen";

std::string RecordingsPath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / ZK::ChunkRecordings::DefaultFileName).string();
}

// One recordings asset for the whole process, read once from the data folder.
// It is never deleted: it outlives every scene and the engine itself.
ZK::ChunkRecordings& SessionRecordings(const std::string& path) {
  static ZK::ChunkRecordings* recordings = nullptr;
  // The path matters on the first call alone; later calls get the same asset whatever path they
  // pass.
  if (recordings == nullptr) {
    recordings = new ZK::ChunkRecordings();
    recordings->SetName("ChunkRecordings");
    std::string error;
    if (!recordings->LoadFromFile(path, &error)) {
      engine::Debug::LogWarning("Chunk recordings start empty: " + error);
    }
  }
  return *recordings;
}

void AddRecorder(engine::Scene scene, const std::string& path) {
  // Created inside the given scene, so each load of the game scene gets its own recorder while the
  // recordings carry on in the shared asset.
  engine::GameObject* go = engine::GameObject::Create("Chunk Recorder", scene);
  auto* recorder = go->AddComponent<ZK::ChunkRecorder>();
  recorder->recordingAsset = &SessionRecordings(path);
  // The path is captured by value because the recorder calls this long after AddRecorder has
  // returned.
  recorder->storeAsset = [path](ZK::ChunkRecordings& asset) {
    std::string error;
    if (!asset.SaveToFile(path, &error)) engine::Debug::LogWarning("Chunk recordings not stored: " + error);
  };
}

struct ChunkTiming {
  std::string id;
  int passed = 0;
  int died = 0;
  long long passedFrames = 0;
  // A share from 0 to 1: 3 passed and 1 died give 0.25. The test for zero avoids dividing by an
  // empty count.
  double DeathRate() const { return passed + died == 0 ? 0.0 : static_cast<double>(died) / (passed + died); }
};

std::vector<ChunkTiming> Timings(ZK::ChunkRecordings& recordings) {
  std::vector<ChunkTiming> out;
  for (const std::string& id : recordings.recordings.Keys()) {
    ChunkTiming t{id};
    for (ZK::ChunkRecording& r : *recordings.recordings.TryGetValue(id)) {
      if (r.success) {
        ++t.passed;
        // Frames are summed for passes only, so the mean time is not shortened by runs that ended
        // early.
        t.passedFrames += r.TotalFrames();
      } else {
        ++t.died;
      }
    }
    out.push_back(t);
  }
  // Deadliest chunks first; the stable sort leaves chunks with equal rates in the order of their
  // keys.
  std::stable_sort(out.begin(), out.end(),
                   [](const ChunkTiming& a, const ChunkTiming& b) { return a.DeathRate() > b.DeathRate(); });
  return out;
}

// Under autoplay, the save-slot round trip a tester would make: a snapshot
// at the first menu, one run, then the snapshot loaded at the next menu
// (which restores the save and brings the menu back with the game behind
// it), then a press of PLAY there; the session ends when that run starts.
class SaveSlotsAutoplay : public engine::Component {
 public:
  static constexpr float kPressDelay = 1.0f;
  template <class V>
  void Fields(V&) {}

  engine::Ref<ZK::UI_SaveSlotsOpener> opener;
  engine::Ref<RunState> runState;

  void Awake() override {
    loaded_ = engine::SceneManager::sceneLoaded().Connect([this](engine::Scene scene, engine::LoadSceneMode) {
      if (scene.name() == "Menu") ++menusLoaded_;
      // The third menu is the one restored from the slot, so a game scene loading after it has
      // been handled means the round trip is complete.
      if (scene.name() == "MainGame" && menusHandled_ == 3) {
        Report("slot 0 loaded, menu back with " + Scenes());
        pressPlayAt_ = engine::Time::time() + kPressDelay;
      }
    });
  }
  void Start() override {
    // InstallSaveSlotsAutoplay assigns runState after adding the component, so it is read here and
    // not in Awake.
    if (RunState* run = runState.Get()) run->runStarted.AddListener({this, &SaveSlotsAutoplay::OnRun});
  }
  void OnDestroy() override {
    // The handler captures this, so it must not outlive the component.
    engine::SceneManager::sceneLoaded().Disconnect(loaded_);
    if (RunState* run = runState.Get()) run->runStarted.RemoveListener({this, &SaveSlotsAutoplay::OnRun});
  }

  // Acts a frame after a menu load, outside the loading itself.
  void Update() override {
    // A loop rather than a test, so that two menu loads between frames are still handled one by
    // one, each with its own count.
    while (menusHandled_ < menusLoaded_) {
      ++menusHandled_;
      OnMenuShown();
    }
    if (pressPlayAt_ >= 0.0f && engine::Time::time() >= pressPlayAt_) PressPlay();
  }

 private:
  ZK::UI_SaveSlots* Screen() const {
    ZK::UI_SaveSlotsOpener* o = opener.Get();
    return o != nullptr ? o->screen.Get() : nullptr;
  }
  void OnMenuShown() {
    ZK::UI_SaveSlots* slots = Screen();
    if (slots == nullptr) return;
    // The count selects the step: the first menu saves, the second loads the slot, and the third
    // does nothing here because the scene handler takes over.
    if (menusHandled_ == 1) {
      opener->Open();
      slots->NewSave();
      Report("saved slot 0");
    } else if (menusHandled_ == 2) {
      // The restored menu is only watched until the game scene is back.
      Autoplay::SetEnabled(false);
      opener->Open();
      slots->LoadSlot(0);
      Report("loading slot 0");
    }
  }
  // The menu's own play button, as a tester's press would go.
  void PressPlay() {
    // Cleared first so that the press happens once and not on every following frame.
    pressPlayAt_ = -1.0f;
    // Undoes the switch-off made at the second menu, so the new run is played by autoplay again.
    Autoplay::SetEnabled(true);
    for (StandInPlayButton* play : engine::FindObjectsOfType<StandInPlayButton>()) play->Press();
  }
  void OnRun() {
    // Runs begun before the third menu belong to the set-up and must not end the session; the
    // first of them also reports whether the button is hidden during play.
    if (menusHandled_ < 3) {
      if (menusHandled_ == 1) {
        Report(std::string("SLOTS button in a run: ") + (opener->IsAvailable() ? "shown" : "hidden"));
      }
      return;
    }
    Report("a run started from the restored menu");
    engine::Engine::RequestQuit();
  }
  static std::string Scenes() {
    std::string names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      names += (names.empty() ? "" : ", ") + engine::SceneManager::GetSceneAt(i).name();
    }
    return names;
  }
  // std::endl flushes each line, so it shows up at once even when the output is piped.
  static void Report(const std::string& line) { std::cout << "[devtools] " << line << std::endl; }

  engine::Signal<engine::Scene, engine::LoadSceneMode>::Connection loaded_ = 0;
  // Raised by the scene handler, while menusHandled_ catches up in Update and never overtakes it.
  int menusLoaded_ = 0;
  int menusHandled_ = 0;
  // When the play press is due, once the transition has uncovered the menu.
  float pressPlayAt_ = -1.0f;
};

// The save-slot tools drawn on their own canvas above every scene: a small
// button, offered at the menu only, that opens the screen. Null (with an
// error line) when the assets have no screen.
ZK::UI_SaveSlotsOpener* InstallSaveSlotScreen() {
  // Allocated once and not deleted; the screen and the note strip both point to it.
  static ZK::SaveSlots* slots = new ZK::SaveSlots();
  auto* prefab = engine::AssetDatabase::Main().Find<engine::Prefab>(kSaveSlotScreen);
  engine::GameObject* root = prefab != nullptr ? prefab->root() : nullptr;
  auto* opener = root != nullptr ? root->GetComponent<ZK::UI_SaveSlotsOpener>() : nullptr;
  // Checked on the prefab before anything is instantiated, since the code below uses the copy's
  // opener and screen without testing them.
  if (opener == nullptr || opener->screen.Get() == nullptr) {
    engine::Debug::LogError(std::string("Developer tools: no save-slot screen (a prefab ") + kSaveSlotScreen +
                            " with a UI_SaveSlotsOpener and its screen)");
    return nullptr;
  }
  engine::GameObject* tools = engine::Instantiate(*root);
  engine::Object::DontDestroyOnLoad(tools);
  ZK::UI_SaveSlotsOpener* made = tools->GetComponent<ZK::UI_SaveSlotsOpener>();
  made->screen->slots = slots;
  // The screen's note-for-new-saves strip.
  if (auto* probe = tools->GetComponentInChildren<ZK::SaveSlotsTest>(true)) probe->slots = slots;
  // Hidden until a menu scene loads, so the tools have to be installed before the first menu for
  // the button to appear there.
  made->SetAvailable(false);
  // The two handlers are not disconnected, so they hold a Ref and test it before use instead of
  // keeping a raw pointer.
  engine::Ref<ZK::UI_SaveSlotsOpener> ref = made;
  engine::SceneManager::sceneLoaded().Connect([ref](engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() == "Menu" && ref) ref->SetAvailable(true);
  });
  engine::SceneManager::sceneUnloaded().Connect([ref](engine::Scene scene) {
    if (scene.name() == "Menu" && ref) ref->SetAvailable(false);
  });
  return made;
}

void InstallSaveSlotsAutoplay(ZK::UI_SaveSlotsOpener* opener) {
  engine::GameObject* go = engine::GameObject::Create("Save Slots Autoplay");
  engine::Object::DontDestroyOnLoad(go);
  auto* autoplay = go->AddComponent<SaveSlotsAutoplay>();
  autoplay->opener = opener;
  autoplay->runState = engine::AssetDatabase::Main().Find<RunState>("RunState");
}

}  // namespace

void InstallDevTools(const std::string& dataDir) {
  ZK::SaveSlots::DeveloperToolsEnabled = true;
  ZK::UI_SaveSlotsOpener* opener = InstallSaveSlotScreen();
  // Without a screen there is nothing to drive, so the autoplay is left out, but the chunk
  // recorder below is still installed.
  if (opener != nullptr && Autoplay::Enabled()) InstallSaveSlotsAutoplay(opener);
  const std::string path = RecordingsPath(dataDir);
  engine::SceneManager::sceneLoaded().Connect([path](engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() == "MainGame") AddRecorder(scene, path);
  });
}

int RunChunksCommand(const std::vector<std::string>& args, const std::string& dataDir) {
  // A first argument replaces the default file; further arguments are ignored.
  const std::string path = args.empty() ? RecordingsPath(dataDir) : args.front();
  ZK::ChunkRecordings recordings;
  std::string error;
  // The existence test comes first and leaves error empty, which is how the message below tells a
  // missing file from an unreadable one.
  if (!std::filesystem::exists(path) || !recordings.LoadFromFile(path, &error)) {
    std::cerr << "game chunks: " << (error.empty() ? path + ": no recordings (play with game --dev-tools)" : error)
              << "\n";
    return 1;
  }
  std::printf("%-28s %6s %6s %7s %12s\n", "chunk", "passed", "died", "deaths", "mean time s");
  for (const ChunkTiming& t : Timings(recordings)) {
    // Two passes of 300 frames in total give 300 / 2 / 60 = 2.5 seconds; a chunk never passed
    // shows 0.
    const double mean = t.passed == 0 ? 0.0 : static_cast<double>(t.passedFrames) / t.passed / kFramesPerSecond;
    std::printf("%-28s %6d %6d %6.0f%% %12.2f\n", t.id.c_str(), t.passed, t.died, t.DeathRate() * 100.0, mean);
  }
  return 0;
}

int RunApiTestCommand(const std::vector<std::string>& args) {
  int number = 100000;
  if (!args.empty()) {
    char* end = nullptr;
    const long value = std::strtol(args.front().c_str(), &end, 10);
    // The first test catches text without digits, the second a tail as in 12x. The upper bound
    // keeps the cast to int in range and also rejects overflow, where strtol returns the largest
    // long.
    if (end == args.front().c_str() || *end != '\0' || value < 0 || value > 1'000'000'000) {
      std::cerr << "game api-test: the count must be a whole number from 0, not \"" << args.front() << "\"\n";
      return 2;
    }
    number = static_cast<int>(value);
  }
  // Must exist before the game object below is created, and stays alive until the tests are done.
  engine::HeadlessEngine engine;
  auto* test = engine::GameObject::Create("APITest")->AddComponent<ZK::APITest>();
  std::vector<std::string> lines;
  // The tests write into this local list, which is printed after the last of them, so console
  // output does not fall within a measurement.
  test->results = &lines;
  test->RunNow(number);
  test->GetComponentTests(number);
  ZK::APITest::Vector3Tests(number, &lines);
  test->StringConcats(number);
  for (const std::string& line : lines) std::cout << line << "\n";
  return 0;
}

}  // namespace flipride
