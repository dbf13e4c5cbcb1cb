// The game's own sound content and a headless session on the null audio
// back end: every sample id has a clip; music plays in the menu and in the
// run, and the run's effects are played.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ProductEvents.h"
#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/AutoplayReporter.h"
#include "gameplay/run/RunState.h"
#include "presentation/audio/AudioService.h"
#include "presentation/audio/MusicManager.h"
#include "services/analytics/TrovikAnalytics.h"
#include "support/OfflineTransport.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using ZK::Audio::AudioSampleID;

// Checks the sound content in two ways: by measuring the clips' samples, and by playing the game
// on the null audio back end. The first test walks the sample ids through the library built from
// the audio settings. The second boots into the menu and a run, asks the music manager which song
// is playing and collects effect names from the back end's recorded calls. Both read the assets
// from this folder.
const fs::path kAssets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";

TEST(GameSoundTest, EverySampleIdHasAnAudibleClip) {
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  flipride::RegisterGameTypes(types);
  engine::HeadlessEngine engine;
  // A local database keeps this test's content apart from the main one that the played session
  // uses.
  engine::AssetDatabase db(types);
  ASSERT_TRUE(db.LoadFolder(kAssets)) << (db.errors().empty() ? "" : db.errors().front());
  auto* settings = db.Find<ZK::Audio::AudioServiceSettings>("AudioServiceSettings");
  ASSERT_NE(settings, nullptr);
  ZK::Audio::AudioSampleLibrary library;
  library.Initialize(settings->samples.categories);
  for (const auto& entry : engine::EnumNames<AudioSampleID>().entries) {
    // Silent is the one id that is not required to have a clip.
    if (entry.value == AudioSampleID::Silent) continue;
    SCOPED_TRACE(entry.name);
    const ZK::Audio::AudioSampleEntry* found = nullptr;
    ASSERT_TRUE(library.TryGetValue(entry.value, found));
    for (const auto& sample : found->samples) {
      ASSERT_TRUE(sample.clip);
      // The peak is the largest absolute sample: 0.2 and -0.6 give 0.6. A clip that is empty or
      // all zeros stays at 0 and fails the lower bound, and one that reaches full scale fails the
      // upper.
      float peak = 0.0f;
      for (float s : *sample.clip->data()) peak = std::max(peak, std::abs(s));
      EXPECT_GT(peak, 0.05f) << sample.Name();
      EXPECT_LT(peak, 1.0f) << sample.Name();
    }
  }
  for (const char* song : {"MusicMenu01", "MusicRide01", "MusicRide02"}) {
    auto* clip = db.Find<engine::AudioClip>(song);
    ASSERT_NE(clip, nullptr) << song;
    EXPECT_GT(clip->length(), 10.0f) << song;
  }
}

TEST(GameSoundTest, MusicPlaysInTheMenuAndTheRunAndTheRunPlaysEffects) {
  testsupport::TempDataFolder folder{"gamesound"};
  ZK::NetworkTime::UnbiasedTime clock(
      {}, ZK::NetworkTime::UnbiasedTime::Environment{nullptr, std::make_shared<testsupport::OfflineTransport>()});
  clock.Initialize();
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  flipride::RegisterGameTypes(types);
  flipride::ConnectNeighbours();
  flipride::Autoplay::SetEnabled(true);
  flipride::Autoplay::RideEndless();
  analyticstest::ClearProductEvents();
  // Declared outside the engine's block so that the names can still be checked once the engine is
  // gone.
  std::string menuSong, runSong;
  std::set<std::string> effects;
  {
    engine::HeadlessEngine engine;
    // The game's own database, as the game loads it; another test of this
    // program may have filled it already.
    engine::AssetDatabase& db = engine::AssetDatabase::Main();
    db.Clear();
    ASSERT_TRUE(db.LoadFolder(kAssets)) << (db.errors().empty() ? "" : db.errors().front());
    engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
        kAssets / "scenes", db, std::vector<std::string>{"MarmoSplash", "Menu", "MainGame"}));
    // Attached before the first scene is loaded, so the reporter's lines cover the boot that the
    // waits below look for.
    flipride::AutoplayReporter::Attach(db.Find<flipride::RunState>("RunState"));
    engine::SceneManager::LoadScene("MarmoSplash");
    auto lineSeen = [](const std::string& line) {
      const auto& l = flipride::AutoplayReporter::Lines();
      return std::find(l.begin(), l.end(), line) != l.end();
    };
    // Gives an empty name when there is no manager, no source, no clip or nothing playing, so
    // silence shows up as a failed comparison below instead of a null access.
    auto playing = [] {
      flipride::MusicManager* music = flipride::MusicManager::Instance();
      engine::AudioSource* current = music ? music->currentSource() : nullptr;
      return current && current->isPlaying() && current->clip ? current->clip->name() : std::string();
    };
    engine.StepUntil([&] { return lineSeen("scene loaded: MainGame | loaded: MarmoSplash, Menu, MainGame"); }, 60 * 60);
    engine.StepFrames(20);
    menuSong = playing();
    engine.StepUntil([&] { return lineSeen("run started (1)"); }, 60 * 60);
    // Drops the calls made by the menu and the boot, so the effects gathered below were set during
    // the eight seconds of riding.
    engine::AudioSystem::nullBackend()->ClearCalls();
    engine.StepSeconds(8.0);
    runSong = playing();
    for (const engine::AudioCall& call : engine::AudioSystem::nullBackend()->Calls()) {
      // Calls without a clip are skipped, and the set folds repeated plays of one clip into a
      // single name.
      if (call.op == engine::AudioCall::Op::SetClip && call.clip) effects.insert(call.clip->name());
    }
    // Headless, nothing is heard: no clip holds samples, the songs and
    // effects above played by their lengths alone.
    for (const engine::AudioClip* clip : db.FindAll<engine::AudioClip>()) {
      EXPECT_FALSE(clip->isRendered()) << clip->name();
    }
    // The reporter was attached to a run state from this database, so it is detached before the
    // database is cleared.
    flipride::AutoplayReporter::Detach();
    engine.Run(1);
    db.Clear();
  }
  EXPECT_EQ(menuSong, "MusicMenu01");
  // Either ride song is accepted, as the test does not fix which one the run picks.
  EXPECT_TRUE(runSong == "MusicRide01" || runSong == "MusicRide02") << runSong;
  EXPECT_TRUE(effects.count("SfxEngine")) << "the bike's engine";
  const auto events = analyticstest::ProductEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "Design:PlayingWithAudio:StartedMuted:false"), events.end());
}

}  // namespace
