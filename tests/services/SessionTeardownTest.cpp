// A session of the shipped game torn down in the order that ended the
// endless benchmarks: the connections and the asset database (the audio
// service with them) go first, the scenes last, while the bike's engine
// sound still plays. The objects destroyed with the scenes must not reach
// the services that are already gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/NeighbourConnections.h"
#include "app/RegisterGameTypes.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "presentation/audio/SamplesController.h"
#include "support/OfflineTransport.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;

bool EngineSoundPlays() {
  ZK::Audio::AudioSourcePool* pool = ZK::Audio::SamplesController::pool.Get();
  if (!pool) return false;
  for (ZK::Audio::PooledAudioSource* source : pool->ActiveSources()) {
    engine::AudioSource* s = source->Source();
    if (s && s->clip && s->clip->name() == "SfxEngine") return true;
  }
  return false;
}

TEST(SessionTeardownTest, TheScenesMayGoAfterTheConnectionsAndTheAudioService) {
  testsupport::TempDataFolder folder{"teardown"};
  ZK::NetworkTime::UnbiasedTime clock(
      {}, ZK::NetworkTime::UnbiasedTime::Environment{nullptr, std::make_shared<testsupport::OfflineTransport>()});
  clock.Initialize();
  auto headless = std::make_unique<engine::HeadlessEngine>();
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  flipride::RegisterGameTypes(types);
  flipride::ConnectNeighbours();
  flipride::Autoplay::SetEnabled(true);
  flipride::Autoplay::RideEndless();
  auto db = std::make_unique<engine::AssetDatabase>(types);
  const fs::path assets = fs::path(FLIPRIDE_SOURCE_DIR) / "assets";
  ASSERT_TRUE(db->LoadFolder(assets)) << (db->errors().empty() ? "" : db->errors().front());
  engine::SceneManager::SetSceneSource(std::make_shared<engine::SceneFileSource>(
      assets / "scenes", *db, std::vector<std::string>{"MarmoSplash", "Menu", "MainGame"}));
  engine::SceneManager::LoadScene("MarmoSplash");
  const bool accelerating = headless->StepUntil(EngineSoundPlays, 60 * 120);

  flipride::DisconnectNeighbours();
  flipride::Autoplay::Reset();
  db.reset();
  headless.reset();
  EXPECT_TRUE(accelerating) << "the bike never started its engine sound";
}

}  // namespace
