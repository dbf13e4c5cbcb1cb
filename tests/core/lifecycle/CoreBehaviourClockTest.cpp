// The core object made from a scene file makes the shared trusted clock with
// the time settings configured on it, and the core then reads network time
// from that server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "core/RegisterCoreTypes.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/time/LoopbackSntpServer.h"
#include "core/time/TimeChecking.h"
#include "core/time/UnbiasedTime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/scene/SceneManager.h"

namespace lifecycletest {
namespace {

using ZK::NetworkTime::UnbiasedTime;
using ZK::NetworkTime::UnbiasedTimeSettings;
using ZK::NetworkTime::testing::LoopbackSntpServer;

// Keeps the process-wide clock and its settings from passing between these tests and others, since
// both are static.
class CoreBehaviourClockTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // With no clock left over, HasInstance can later be true only because the loaded scene caused
    // one to be made.
    UnbiasedTime::DestroyInstance();
  }
  void TearDown() override {
    CoreTest::TearDown();
    UnbiasedTime::DestroyInstance();
    // The scene's settings point at a local server that ends with the test, so the defaults are
    // put back for whatever makes a clock next.
    UnbiasedTime::SetInstanceSettings(UnbiasedTimeSettings());
  }
};

TEST_F(CoreBehaviourClockTest, TheConfiguredTimeServerFeedsTheCoresTrustedTime) {
  // Started before the scene text is built, because its port is known only at run time and goes
  // into that text.
  LoopbackSntpServer server;
  ASSERT_TRUE(server.ok());
  engine::TypeRegistry types;
  ZK::RegisterCoreTypes(types);
  engine::AssetDatabase db(types);
  ASSERT_TRUE(db.LoadTexts(
      {{"assets/core/Core.json", R"({ "type": "Core", "save": { "secure": { "encrypted": false } } })"}}, "assets"));
  auto* core = db.Find<ZK::Core>("Core");
  ASSERT_NE(core, nullptr);

  const std::string scene = R"({ "objects": [ { "name": "Core", "components": [ {
    "type": "CoreBehaviour", "core": "Core",
    "timeSettings": { "ntpServer": "127.0.0.1", "ntpPort": )" +
                            std::to_string(server.port()) + R"(,
                      "maxRetry": 1, "attemptDelay": 10, "receiveTimeout": 0.5 } } ] } ] })";
  const std::filesystem::path scenes = folder_.path() / "scenes";
  std::filesystem::create_directories(scenes);
  std::ofstream(scenes / "Boot.json") << scene;
  {
    // The end of this block destroys the engine, and the check after it expects the core to be
    // shut down by then.
    engine::HeadlessEngine engine(0.25);
    engine::SceneManager::SetSceneSource(
        std::make_shared<engine::SceneFileSource>(scenes, db, std::vector<std::string>{"Boot"}));
    engine::SceneManager::LoadScene("Boot");
    engine.StepUntil([&] { return core->IsInitialized(); }, 30);
    ASSERT_TRUE(core->IsInitialized());
    ASSERT_TRUE(UnbiasedTime::HasInstance());
    EXPECT_EQ(core->TrustedTime(), &UnbiasedTime::Instance());
    EXPECT_EQ(UnbiasedTime::Instance().settings().ntpServer, "127.0.0.1");
    EXPECT_EQ(UnbiasedTime::Instance().settings().receiveTimeout, 0.5f);
    // Waits in real time until the server has been asked. This does not yet mean that the clock
    // has taken the answer over.
    ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(5)));

    // The core object steps the clock, which takes the answer over on a frame.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The answer arrives in real time while frames run as fast as the loop allows, hence the short
    // sleep. After 10 seconds the loop gives up, and the assertion below reports a failure instead
    // of a hang.
    while (!core->TimeConfidenceHigh() && std::chrono::steady_clock::now() < giveUp) {
      engine.StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(core->TimeConfidenceHigh());
    // Half a second past 6:21:52, compared exactly. No frame is stepped between the end of the
    // loop and the checks, since another one could move the time on.
    const ZK::DateTime served(2023, 2, 19, 6, 21, 52, 500, ZK::DateTimeKind::Utc);
    EXPECT_EQ(core->CurrentTimeUtc(), served);
    EXPECT_EQ(ZK::TimeChecking::Utc(), served);
    // Still one request: reading the time through the core and through TimeChecking uses the
    // answer already received.
    EXPECT_EQ(server.requestCount(), 1);
  }
  EXPECT_EQ(core->State(), ZK::InitializationState::ShutDown);
  // Makes sure the core no longer points at the shared clock, which TearDown destroys.
  core->SetTrustedTime(nullptr);
}

}  // namespace
}  // namespace lifecycletest
