/*
 * Checks how an options asset connects a core, its remote settings service and a list of listener
 * assets, and that options and service can be read from asset texts. Initializing the core starts
 * the scripted service; the options then take its controller, subscribe, and on data tell their
 * listener assets and raise OnRemoteData. The running core, the data path and the preferences are
 * process-wide, so the fixture sets them up for each test and takes them down in a fixed order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/RegisterCoreTypes.h"
#include "core/lifecycle/Core.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/RemoteTestSupport.h"
#include "core/remote/ScriptedRemoteSettingsService.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace remotetest {
namespace {

using ZK::Core;
using ZK::RemoteSettings::ScriptedRemoteSettingsService;

// A listener asset that fails every time it is told.
class BrokenListener : public engine::Asset, public ZK::RemoteSettings::IRemoteConfigListener {
 public:
  void OnSettingsAvailable(ZK::RemoteSettings::IRemoteSettingsController&) override {
    throw std::runtime_error("listener broke");
  }
};

// A core made in code with the scripted remote-settings service, in a data
// folder of its own.
class OptionsTest : public RemoteTest {
 protected:
  void SetUp() override {
    RemoteTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep parallel runs out of each other's preference files;
    // the folder is still emptied first, as a run cut short may have left one with the same name.
    folder_ = std::filesystem::temp_directory_path() /
              ("flipride-remote-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Application::SetDataPathOverride(folder_.string());
    engine::PlayerPrefs::Open(folder_.string());

    core_ = std::make_unique<Core>();
    core_->SetName("RemoteTestCore");
    core_->save.secure.encrypted = false;
    service_.SetName("RemoteService");
    service_.options = &options_;
    service_.hasConfig = true;
    // The source reports its data while the core initializes, which is why the tests expect
    // remoteData_ to be 1 straight after Initialize.
    service_.reportOnInitialize = true;
    service_.config = {{"shop", R"({"version": 7, "prices": [3]})"}};
    core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&service_)};
    shop_.SetName("ShopConfig");
    shop_.Data().prices = {1};
    other_.SetName("NotAListener");
    options_.OnRemoteData.AddListener({this, &OptionsTest::OnRemoteData});
  }
  void TearDown() override {
    // The core is shut down while core_ still owns it. The check covers the case where no instance
    // is running.
    if (Core* running = Core::Instance()) running->Shutdown();
    core_.reset();
    RemoteTest::TearDown();
    // The preferences are closed before their folder is deleted below.
    engine::PlayerPrefs::Close();
    engine::Application::SetDataPathOverride("");
    // With an error code remove_all reports trouble instead of throwing, so a failed clean-up does
    // not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void OnRemoteData() { ++remoteData_; }
  // Needs the service's controller to exist, so the tests use it only after core_->Initialize.
  ScriptedRemoteSettingsController& Source() { return *service_.RemoteSettings(); }

  std::filesystem::path folder_;
  std::unique_ptr<Core> core_;
  ScriptedRemoteSettingsService service_;
  ShopRemoteConfig shop_;
  BrokenListener broken_;
  engine::Asset other_;
  int remoteData_ = 0;
};

TEST_F(OptionsTest, InformsItsListenerAssetsOnceTheCoreIsInitialized) {
  options_.remoteConfigAssets = {nullptr, engine::Ref<engine::Asset>(&other_), engine::Ref<engine::Asset>(&broken_),
                                 engine::Ref<engine::Asset>(&shop_)};
  core_->Initialize();
  ASSERT_TRUE(core_->IsInitialized());

  // Of the four assets, the null entry and the one that is no listener are passed over, leaving
  // broken_ and shop_.
  EXPECT_EQ(options_.remoteConfigListeners.size(), 2u);
  EXPECT_EQ(options_.settingsController, service_.BaseRemoteSettings());
  EXPECT_EQ(options_.remoteSettingsCore, &service_);
  // Data present at start is seen; the broken listener is logged and the
  // next one still told.
  EXPECT_EQ(shop_.Data().version, 7);
  // OnRemoteData is raised once for a round of data, not once for each listener, and the exception
  // from broken_ does not suppress it.
  EXPECT_EQ(remoteData_, 1);
  EXPECT_EQ(log_.CountContaining("listener broke"), 1u);
  EXPECT_TRUE(log_.Contains("[RemoteSettings]"));

  Source().Push({{"shop", R"({"version": 8, "prices": [3]})"}});
  EXPECT_EQ(shop_.Data().version, 8);
  EXPECT_EQ(remoteData_, 2);
}

TEST_F(OptionsTest, FailureWithOlderDataStillInformsListeners) {
  options_.remoteConfigAssets = {engine::Ref<engine::Asset>(&shop_)};
  core_->Initialize();
  ASSERT_EQ(remoteData_, 1);

  // The failure leaves no data behind: nothing to tell.
  Source().ReportRequestFailed(RemoteSettingsStatus::Throttled, true);
  EXPECT_EQ(remoteData_, 1);

  // A source that keeps its older data across a failure.
  Source().keepsDataOnFailure = true;
  Source().ReportRequestFailed(RemoteSettingsStatus::Throttled, true);
  // The call is the same as the one before; only the data kept by the source makes the options
  // start another round, which hands out version 7 again.
  EXPECT_EQ(remoteData_, 2);
  EXPECT_EQ(shop_.Data().version, 7);
}

TEST_F(OptionsTest, HearsFetchesAgainAfterARestart) {
  options_.remoteConfigAssets = {engine::Ref<engine::Asset>(&shop_)};
  core_->Initialize();
  ASSERT_EQ(remoteData_, 1);

  // The core's restart restarts the service and so its controller.
  Source().SetConfig({{"shop", R"({"version": 11, "prices": [3]})"}});
  // The source still reports during initialization, so the restart alone delivers version 11 and
  // no fetch is requested.
  Core::Restart();
  EXPECT_EQ(shop_.Data().version, 11);
  EXPECT_EQ(remoteData_, 2);

  // With reporting switched off, the controller's restart brings no data and the count has to stay
  // at 2.
  Source().reportOnInitialize = false;
  Source().Restart();
  EXPECT_EQ(remoteData_, 2);
  Source().SetConfig({{"shop", R"({"version": 12, "prices": [3]})"}});
  // A controller restart drops its subscriptions, so this fetch reaches the shop only if the
  // options have subscribed again.
  Source().RequestUpdate();
  EXPECT_EQ(shop_.Data().version, 12);
  EXPECT_EQ(remoteData_, 3);
}

TEST_F(OptionsTest, NoRemoteServiceIsAnErrorLineNotACrash) {
  core_->serviceCreators.clear();
  // This controller shares the options but belongs to no service of the core, so the options must
  // not pick it up: settingsController stays null and the lookup leaves an error line.
  auto controller = std::make_unique<ScriptedRemoteSettingsController>(&options_);
  core_->Initialize();
  EXPECT_TRUE(core_->IsInitialized());
  EXPECT_EQ(options_.settingsController, nullptr);
  EXPECT_TRUE(log_.Contains("could not be found"));
}

}  // namespace
}  // namespace remotetest

namespace remotetest {
namespace {

// The options and the scripted service as asset files name them.
TEST(RemoteAssetFilesTest, OptionsAndServiceReadFromFiles) {
  engine::HeadlessEngine engine;
  engine::TypeRegistry types;
  ZK::RegisterCoreTypes(types);
  // The name given here is what the "type" field of Shop.json refers to; the test's own asset
  // class has to be registered by hand before loading.
  types.RegisterAsset<ShopRemoteConfig>("RemoteTestShopConfig");
  engine::AssetDatabase db(types);
  // Assets refer to each other by file name without folder or extension: "Shop" in the options and
  // "RemoteOptions" in the service become references to the loaded objects.
  const bool loaded = db.LoadTexts(
      {{"assets/remote/Shop.json", R"({"type": "RemoteTestShopConfig", "data": {"version": 1, "prices": [4]}})"},
       {"assets/remote/RemoteOptions.json", R"({"type": "BaseRemoteSettingsOptions", "timeoutInSeconds": 3,
             "allowedTimeoutAttempts": 1.5, "autoFetch": true, "fetchOnlyOnce": false,
             "remoteConfigAssets": ["Shop", null]})"},
       {"assets/remote/RemoteService.json", R"({"type": "ScriptedRemoteSettingsService",
             "options": "RemoteOptions", "hasConfig": true, "config": {"shop": "{}"}})"}},
      "assets");
  // The streamed text is evaluated only on failure, so a successful load never calls front() on an
  // empty error list.
  ASSERT_TRUE(loaded) << db.errors().front();
  auto* options = db.Get<BaseRemoteSettingsOptions>("RemoteOptions");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->timeoutInSeconds, 3);
  EXPECT_FLOAT_EQ(options->allowedTimeoutAttempts, 1.5f);
  EXPECT_TRUE(options->AutoFetch());
  EXPECT_FALSE(options->FetchOnlyOnce());
  // The null in the list is kept as an entry of its own, so positions match the file.
  ASSERT_EQ(options->remoteConfigAssets.size(), 2u);
  EXPECT_EQ(options->remoteConfigAssets[0].Get(), db.Find("Shop"));
  auto* service = db.Get<ZK::RemoteSettings::ScriptedRemoteSettingsService>("RemoteService");
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->options.Get(), options);
  EXPECT_EQ(service->config.at("shop"), "{}");
  EXPECT_EQ(db.Get<ShopRemoteConfig>("Shop")->Data().prices, std::vector<std::int32_t>{4});
  // OnInitialized is static and outlives the database, so it is cleared to keep a handler of a
  // loaded asset from being called after that asset is gone.
  ZK::Core::OnInitialized.Clear();
}

}  // namespace
}  // namespace remotetest
