// The stand-ins of the outside services: product analytics and its remote
// configurations, mobile analytics, attribution, local notifications and
// the store review.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/prefs/DurableFile.h"
#include "engine/routine/RoutineHost.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/platform/LoopbackHttpServer.h"
#include "services/platform/PlatformServices.h"
#include "support/DevLogLines.h"
#include "support/TempDataFolder.h"

namespace platformtest {
namespace {

namespace fs = std::filesystem;
using engine::LogType;
using flipride::PlatformServices;
using flipride::Trovik2Analytics::AnalyticsHandler;

class PlatformServicesTest : public ::testing::Test {
 protected:
  // The folder, engine and log members are built before this body runs and destroyed after the
  // destructor's body, so both resets happen while the temporary data folder is in place.
  PlatformServicesTest() { Services().Reset(); }
  ~PlatformServicesTest() override { Services().Reset(); }

  static PlatformServices& Services() { return PlatformServices::Current(); }
  static flipride::LocalProductAnalytics& Product() { return Services().product(); }
  void WriteRemoteFile(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before the caller asks for a read.
    std::ofstream(folder_.path() / "remote_config.json", std::ios::trunc) << text;
  }
  // Steps frames until the remote read has been taken (a fetch takes a while).
  // Steps frames until `arrived` holds (the fetch's answer reached the main
  // thread), at most about 10 s: the fetch runs on its own thread, so an
  // empty main-thread queue alone does not say it has answered.
  template <class Arrived>
  void WaitForRemote(Arrived arrived) {
    // Running out of rounds is not reported here. Callers repeat their condition as an expectation
    // after the wait, and that is what fails a test whose answer never came.
    for (int i = 0; i < 5000 && !arrived(); ++i) {
      engine_.StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  testsupport::TempDataFolder folder_{"platform-services"};
  engine::HeadlessEngine engine_;
  testsupport::DevLogLines log_;
};

TEST_F(PlatformServicesTest, ADesignEventOfPartsIsOneLineWithTheJoinedNameAndItsValue) {
  AnalyticsHandler::SendDesignEvent(3.0, {"a", "b", "c"});
  AnalyticsHandler::SendDesignEvent(std::vector<std::string>{"a", "b"});
  AnalyticsHandler::SendDesignEvent(std::vector<std::string>{"a", "b", "c", "d", "e"});
  // Six parts are one over the limit and the empty list has no name at all. Both calls log an
  // error and record nothing, which is why five calls leave three lines.
  AnalyticsHandler::SendDesignEvent(std::vector<std::string>{"1", "2", "3", "4", "5", "6"});
  AnalyticsHandler::SendDesignEvent(std::vector<std::string>{});

  const auto lines = Product().recorder().Lines("design");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "a:b:c");
  EXPECT_EQ(lines[0]["value"], 3.0);
  EXPECT_EQ(lines[1]["name"], "a:b");
  // An event sent without a value has no such key, which keeps it distinct from an event whose
  // value is zero.
  EXPECT_FALSE(lines[1].contains("value"));
  EXPECT_EQ(lines[2]["name"], "a:b:c:d:e");
  EXPECT_EQ(log_.Count(LogType::Error, "Analytics", "Too many event params, 5 is max."), 1u);
  EXPECT_EQ(log_.Count(LogType::Error, "Analytics", "No event name was passed."), 1u);

  // The checks above read the recorder; the file is opened only after a successful flush, so that
  // the recorded lines can be expected on disk.
  ASSERT_TRUE(Product().recorder().Flush());
  std::ifstream file(folder_.path() / "platform" / "product.jsonl");
  std::string first;
  std::getline(file, first);
  // Finding the text at position 0 is a starts-with test. It stops just before the time, which
  // differs from run to run, and so fixes the order of the keys as well.
  EXPECT_EQ(first.rfind(R"({"kind":"design","name":"a:b:c","value":3.0,"time":)", 0), 0u) << first;
}

TEST_F(PlatformServicesTest, ProgressionAndResourceEventsKeepOnlyThePresentLevels) {
  AnalyticsHandler::SendProgressionEvent(flipride::GAProgressionStatus::Start, "Endless");
  AnalyticsHandler::SendProgressionEvent(flipride::GAProgressionStatus::Fail, "Endless", "", "x");
  AnalyticsHandler::SendResourceEvent(flipride::GAResourceFlowType::Source, "Soft", 50, "Challenges", "Challenges");
  const auto progression = Product().recorder().Lines("progression");
  ASSERT_EQ(progression.size(), 2u);
  // A level that was not passed leaves its key out of the line altogether.
  EXPECT_FALSE(progression[0].contains("progression02"));
  EXPECT_EQ(progression[1]["progression02"], "");
  EXPECT_EQ(progression[1]["progression03"], "x");
  const auto resource = Product().recorder().Lines("resource");
  ASSERT_EQ(resource.size(), 1u);
  EXPECT_EQ(resource[0]["flow"], "Source");
  EXPECT_EQ(resource[0]["amount"], 50.0);
}

TEST_F(PlatformServicesTest, CustomDimensionsOutsideTheConfiguredValuesAreRefused) {
  Product().SetCustomDimension01("AdPress02");
  // The refused value is still recorded, with accepted set to false, but the dimension keeps the
  // value it had.
  Product().SetCustomDimension01("Nope");
  EXPECT_EQ(Product().CustomDimension01(), "AdPress02");
  Product().SetCustomDimension02("");
  const auto lines = Product().recorder().Lines("custom_dimension");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["accepted"], false);
  EXPECT_EQ(lines[2]["accepted"], true);
}

TEST_F(PlatformServicesTest, ARemoteFileEditedAfterStartRaisesTheUpdateAgainOnTheNextRequest) {
  int updates = 0;
  // The callback is kept in a variable because the same one must be handed to RemoveListener. It
  // captures a local counter by reference, and the product object lives on after the test, so it
  // has to be removed before the counter goes out of scope.
  const auto listener = ZK::Callback<>::Bind(this, [&] { ++updates; });
  Product().OnRemoteConfigsUpdated().AddListener(listener);
  WriteRemoteFile(R"({"001_AdPressure":"{\"Run\":2}"})");
  Product().Start();
  EXPECT_EQ(updates, 0) << "the answer comes on a later frame";
  engine_.StepFrame();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Product().IsRemoteConfigsReady());

  // The second read replaces the held content as a whole: the Run value inside the text goes from
  // 2 to 4 and the new key joins it, giving the two keys recorded below.
  WriteRemoteFile(R"({"001_AdPressure":"{\"Run\":4}","shop":"{}"})");
  Product().RequestRemoteConfigs();
  engine_.StepFrame();
  Product().OnRemoteConfigsUpdated().RemoveListener(listener);
  EXPECT_EQ(updates, 2);
  // The values are texts that happen to contain JSON, so the inner quotes stay escaped and are not
  // unfolded into nested objects.
  EXPECT_EQ(Product().GetRemoteConfigsContentAsString(), R"({"001_AdPressure":"{\"Run\":4}","shop":"{}"})");
  EXPECT_EQ(Product().recorder().Lines("remote_config").back()["keys"], 2);
}

TEST_F(PlatformServicesTest, ARemoteFileThatIsNoObjectOfTextsIsLoggedAndTheHeldContentStays) {
  // A good read comes first, so there is held content that a failing read could wrongly replace.
  WriteRemoteFile(R"({"a":"1"})");
  Product().Start();
  engine_.StepFrame();
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  };
  // Each case gets one stage further than the one before: the first does not parse, the second
  // parses but is no object, and the third is an object whose value has the wrong type.
  const Case cases[] = {
      {"not JSON", "{\"a\":", "the content is not JSON"},
      {"an array", "[\"a\"]", "the content is not a JSON object"},
      {"a number value", R"({"a":1})", "the value of \"a\" is not text"},
  };
  int updates = 0;
  const auto listener = ZK::Callback<>::Bind(this, [&] { ++updates; });
  // Added after the first successful read, so that read's update is not counted and the final zero
  // speaks for the failing reads alone.
  Product().OnRemoteConfigsUpdated().AddListener(listener);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, the log would add up over the rounds and a count of one would no longer
    // belong to the current case.
    log_.Clear();
    WriteRemoteFile(c.text);
    Product().RequestRemoteConfigs();
    engine_.StepFrame();
    EXPECT_EQ(log_.Count(LogType::Error, "RemoteConfig", c.why), 1u);
    EXPECT_EQ(Product().GetRemoteConfigsContentAsString(), R"({"a":"1"})");
  }
  Product().OnRemoteConfigsUpdated().RemoveListener(listener);
  EXPECT_EQ(updates, 0);
}

TEST_F(PlatformServicesTest, WithoutAFileOrWithAPathInsteadOfANameNothingIsRead) {
  Product().Start();
  engine_.StepFrame();
  EXPECT_FALSE(Product().IsRemoteConfigsReady());
  // A missing file is an ordinary outcome: it is recorded as not found, and the configuration
  // simply does not become ready.
  EXPECT_EQ(Product().recorder().Lines("remote_config").at(0)["found"], false);

  flipride::ProductAnalyticsStandInSettings settings;
  settings.remoteConfigFile = "../outside.json";
  Product().Configure(settings);
  Product().RequestRemoteConfigs();
  engine_.StepFrame();
  EXPECT_EQ(log_.Count(LogType::Error, "RemoteConfig", "is not a plain file name"), 1u);

  // The settings still carry the refused file name, yet the error expected now concerns the
  // address, so a set address is what the request goes by.
  settings.remoteConfigUrl = "file:///etc/hostname";
  Product().Configure(settings);
  Product().RequestRemoteConfigs();
  engine_.StepFrame();
  EXPECT_EQ(log_.Count(LogType::Error, "RemoteConfig", "only http and https addresses are fetched"), 1u);
  EXPECT_FALSE(Product().IsRemoteConfigsReady());
}

TEST_F(PlatformServicesTest, AnAddressIsFetchedInTheBackgroundAndASilentServerTimesOut) {
  if (!flipride::RemoteConfigSource::CanFetch()) GTEST_SKIP() << "built without libcurl";
  // The server binds port 0 and learns its real port while being constructed, so its address can
  // be asked for only afterwards. It stays in scope to the end of the test, and its destructor
  // stops and joins the serving thread.
  LoopbackHttpServer server(200, R"({"shop":"[]"})");
  flipride::ProductAnalyticsStandInSettings settings;
  settings.remoteConfigUrl = server.Url();
  Product().Configure(settings);
  Product().Start();
  WaitForRemote([] { return Product().IsRemoteConfigsReady(); });
  EXPECT_TRUE(Product().IsRemoteConfigsReady());
  EXPECT_EQ(Product().GetRemoteConfigsContentAsString(), R"({"shop":"[]"})");

  LoopbackHttpServer missing(404, "gone");
  settings.remoteConfigUrl = missing.Url();
  Product().Configure(settings);
  Product().RequestRemoteConfigs();
  // Readiness is no use as a condition here, because the first fetch already made it true and the
  // wait would end at once. The failure shows only in the log.
  WaitForRemote([this] { return log_.Count(LogType::Error, "RemoteConfig", "HTTP 404") > 0; });
  EXPECT_EQ(log_.Count(LogType::Error, "RemoteConfig", "HTTP 404"), 1u);

  // The third argument makes this server accept the request and then hold the connection open
  // without a reply, so only the client's own time limit can end the fetch.
  LoopbackHttpServer silent(200, "", true);
  settings.remoteConfigUrl = silent.Url();
  // A fifth of a second keeps the test short and lies far below the roughly ten seconds
  // WaitForRemote allows.
  settings.remoteFetchTimeout = 0.2f;
  Product().Configure(settings);
  Product().RequestRemoteConfigs();
  WaitForRemote([this] { return log_.Count(LogType::Error, "RemoteConfig", "Timeout") > 0; });
  EXPECT_EQ(log_.Count(LogType::Error, "RemoteConfig", "Timeout"), 1u) << "timed out";
  // Neither the HTTP error nor the timeout touched what the first fetch delivered.
  EXPECT_EQ(Product().GetRemoteConfigsContentAsString(), R"({"shop":"[]"})");
}

// An answer nobody took (its poll went with the frame loop of a game that
// ended) does not stand for the next read: the next read's own answer comes.
TEST_F(PlatformServicesTest, AnAnswerNobodyTookDoesNotStandForTheNextRead) {
  if (!flipride::RemoteConfigSource::CanFetch()) GTEST_SKIP() << "built without libcurl";
  // The source is used on its own, without the product object around it, so an answer is taken
  // only where this test calls Take.
  flipride::RemoteConfigSource source;
  flipride::ProductAnalyticsStandInSettings settings;
  source.Configure(settings);
  source.Start();  // the file, missing: answered at once and never taken

  LoopbackHttpServer server(200, R"({"shop":"[]"})");
  settings.remoteConfigUrl = server.Url();
  source.Configure(settings);
  source.Start();
  std::optional<flipride::RemoteConfigSource::Result> answer;
  // Take gives nothing while the fetch is still running. It is polled directly, so no frames need
  // stepping, only short sleeps for the fetching thread.
  for (int i = 0; i < 5000 && !answer; ++i) {
    answer = source.Take();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(answer.has_value());
  // The untaken first answer was a missing file, so a false flag here shows that the result
  // belongs to the second read.
  EXPECT_FALSE(answer->missing);
  EXPECT_TRUE(answer->ok) << answer->error;
  EXPECT_EQ(answer->content, R"({"shop":"[]"})");
}

TEST_F(PlatformServicesTest, MobileEventsKeepTheirTypedParametersInOrder) {
  auto& mobile = Services().mobile();
  // Collection is not yet enabled, so this event is counted as dropped and is missing from the
  // events checked below.
  mobile.LogEvent("early", {});
  mobile.SetAnalyticsCollectionEnabled(true);
  mobile.LogEvent("e", {{"s", std::string("t")}, {"d", 1.5}, {"n", std::int64_t{7}}});
  EXPECT_EQ(mobile.recorder().Count("dropped_event"), 1u);
  const auto events = mobile.recorder().Lines("event");
  ASSERT_EQ(events.size(), 1u);
  // Comparing the dumped text fixes the order of the parameters and also the key each type is
  // stored under: string, double or long.
  EXPECT_EQ(events[0]["parameters"].dump(),
            R"([{"name":"s","string":"t"},{"name":"d","double":1.5},{"name":"n","long":7}])");

  Services().attribution().SendEvent("af_rank_achieved", {{"rank", "3"}});
  EXPECT_EQ(Services().attribution().recorder().Lines("event").at(0)["values"]["rank"], "3");
}

TEST_F(PlatformServicesTest, TheStoreReviewAnswersLaterAndSaysWhenTheStoreIsMissing) {
  auto& review = Services().storeReview();
  std::vector<flipride::ReviewErrorCode> codes;
  std::optional<flipride::ReviewInfo> info;
  review.RequestReviewFlow([&](flipride::ReviewErrorCode code, std::optional<flipride::ReviewInfo> i) {
    codes.push_back(code);
    info = i;
  });
  // The callback must not run inside the request itself; it waits for the frame stepped next.
  EXPECT_TRUE(codes.empty());
  engine_.StepFrame();
  ASSERT_TRUE(info.has_value());
  // The queued error is handed out by the launch that follows, in place of success.
  review.QueueLaunchErrors({flipride::ReviewErrorCode::ErrorLaunchingFlow});
  review.LaunchReviewFlow(*info, [&](flipride::ReviewErrorCode code) { codes.push_back(code); });
  // The store disappears after the launch was asked for but before its answer is delivered. The
  // launch still reports its queued error, and only the later request finds the store missing. One
  // frame then delivers both answers in the order of the calls.
  review.SetStoreInstalled(false);
  review.RequestReviewFlow(
      [&](flipride::ReviewErrorCode code, std::optional<flipride::ReviewInfo>) { codes.push_back(code); });
  engine_.StepFrame();
  EXPECT_EQ(codes, (std::vector<flipride::ReviewErrorCode>{flipride::ReviewErrorCode::NoError,
                                                           flipride::ReviewErrorCode::ErrorLaunchingFlow,
                                                           flipride::ReviewErrorCode::PlayStoreNotFound}));
}

// Notifications on a clock the test moves.
class LocalNotificationsTest : public PlatformServicesTest {
 protected:
  LocalNotificationsTest() {
    // The clock reads the member anew at every call, so assigning now_ is enough to move the
    // platform's time. Nothing becomes due until the platform is then told to update or load.
    platform_->SetClock([this] { return now_; });
    flipride::LocalNotificationChannel channel;
    channel.id = "game_channel";
    channel.name = "Game";
    platform_->RegisterChannel(channel);
  }

  std::shared_ptr<ZK::Notification::IGameNotification> Make(const std::string& title, double inSeconds) {
    auto n = platform_->CreateNotification();
    n->SetTitle(title);
    // The delivery time counts from the clock as it stands at this call, so moving now_ later
    // brings the notification closer without altering it.
    n->SetDeliveryTime(now_.AddSeconds(inSeconds));
    return n;
  }

  std::shared_ptr<flipride::LocalNotificationsPlatform> platform_ = Services().notifications();
  ZK::DateTime now_{2024, 3, 1, 10, 30, 0, ZK::DateTimeKind::Local};
};

TEST_F(LocalNotificationsTest, ANotificationScheduledWhileInTheBackgroundIsDisplayedOnceItsTimePasses) {
  std::vector<std::string> received;
  const auto listener = ZK::Callback<std::shared_ptr<ZK::Notification::IGameNotification>>::Bind(
      this, [&](std::shared_ptr<ZK::Notification::IGameNotification> n) { received.push_back(n->Title()); });
  platform_->NotificationReceived().AddListener(listener);
  platform_->OnBackground();
  platform_->ScheduleNotification(Make("Come back", 3600.0));
  // From 10:30:00 this reaches 11:29:59, one second short. The next step lands exactly on
  // 11:30:00, and the notification is displayed at that moment, so the due check includes
  // equality.
  now_ = now_.AddSeconds(3599.0);
  platform_->Update();
  EXPECT_TRUE(platform_->DisplayedNotifications().empty());
  now_ = now_.AddSeconds(1.0);
  platform_->Update();
  ASSERT_EQ(platform_->DisplayedNotifications().size(), 1u);
  EXPECT_EQ(platform_->DisplayedNotifications()[0]->Title(), "Come back");
  // Make sets no group, so the notification has taken the id of the channel registered by the
  // fixture.
  EXPECT_EQ(platform_->DisplayedNotifications()[0]->Group(), "game_channel");
  EXPECT_TRUE(received.empty()) << "in the background nothing is received";

  platform_->OnForeground();
  platform_->ScheduleNotification(Make("Now", 1.0));
  now_ = now_.AddSeconds(2.0);
  platform_->Update();
  platform_->NotificationReceived().RemoveListener(listener);
  // Only the second title is here: returning to the foreground does not deliver the earlier
  // notification after the fact.
  EXPECT_EQ(received, std::vector<std::string>{"Now"});
}

TEST_F(LocalNotificationsTest, TheStoreKeepsWhatIsScheduledForTheNextStart) {
  auto first = Make("A", 60.0);
  platform_->ScheduleNotification(first);
  // Make assigns no id; scheduling does, so the id may be read only from here on.
  ASSERT_TRUE(first->Id().has_value());
  EXPECT_TRUE(first->Scheduled());
  auto replacing = Make("A again", 120.0);
  // Scheduling under an id already in use replaces the earlier entry. Three calls therefore leave
  // two notifications, and cancelling an unknown id takes none away.
  replacing->SetId(*first->Id());
  platform_->ScheduleNotification(replacing);
  platform_->ScheduleNotification(Make("B", 90.0));
  platform_->CancelNotification(12345);

  // A second object on the same data folder plays the next start. No save is called before it
  // loads, so scheduling has already written the store. Its clock is set before Load, because
  // loading decides what has fallen due.
  flipride::LocalNotificationsPlatform later;
  later.SetClock([this] { return now_; });
  later.Load();
  ASSERT_EQ(later.ScheduledNotifications().size(), 2u);
  // The replacement is still in first place although it is due at 120 seconds and the other at 90,
  // so the list is not sorted by delivery time.
  EXPECT_EQ(later.ScheduledNotifications()[0]->Title(), "A again");
  EXPECT_EQ(later.ScheduledNotifications()[0]->DeliveryTime(), now_.AddSeconds(120.0));
  EXPECT_EQ(later.DefaultChannelId(), "game_channel");
  auto next = later.CreateNotification();
  later.ScheduleNotification(next);
  EXPECT_GT(*next->Id(), *first->Id()) << "ids go on where they stopped";
}

TEST_F(LocalNotificationsTest, WhatFellDueWhileTheGameWasClosedIsDisplayedAtTheNextStart) {
  auto due = Make("Come back", 60.0);
  due->SetAdditionalData("return_none_1");
  platform_->ScheduleNotification(due);
  platform_->ScheduleNotification(Make("Next week", 7 * 86400.0));
  platform_->OnBackground();

  flipride::LocalNotificationsPlatform later;
  // Two hours on, at 12:30, the notification due at 10:31 is past and the one a week away is not.
  // The shift is made inside this clock alone; now_ stays where it was.
  later.SetClock([this] { return now_.AddHours(2.0); });
  std::size_t received = 0;
  const auto listener = ZK::Callback<std::shared_ptr<ZK::Notification::IGameNotification>>::Bind(
      this, [&](std::shared_ptr<ZK::Notification::IGameNotification>) { ++received; });
  // Listening starts before Load, so that an event raised while loading would be counted.
  later.NotificationReceived().AddListener(listener);
  later.Load();
  later.NotificationReceived().RemoveListener(listener);

  ASSERT_EQ(later.DisplayedNotifications().size(), 1u);
  EXPECT_EQ(later.DisplayedNotifications()[0]->AdditionalData(), "return_none_1");
  ASSERT_EQ(later.ScheduledNotifications().size(), 1u);
  EXPECT_EQ(later.ScheduledNotifications()[0]->Title(), "Next week");
  EXPECT_EQ(received, 0u) << "the game was not running to receive it";
  const auto shown = later.recorder().Lines("displayed");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["foreground"], false);
  EXPECT_EQ(log_.Count(LogType::Log, "Notification", "Displayed notification"), 1u);

  // The displayed list was stored too, so a third start still holds the notification but records
  // no second display for it.
  flipride::LocalNotificationsPlatform third;
  third.SetClock([this] { return now_.AddHours(3.0); });
  third.Load();
  EXPECT_EQ(third.DisplayedNotifications().size(), 1u) << "displayed once, kept until dismissed";
  EXPECT_TRUE(third.recorder().Lines("displayed").empty());
}

TEST_F(LocalNotificationsTest, AStoreWriteThatFailsOnAFullDiskLeavesTheOldStore) {
  const fs::path store = folder_.path() / "platform" / "notifications.json";
  platform_->ScheduleNotification(Make("A", 60.0));
  std::ifstream before(store, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  ASSERT_NE(old.find("\"A\""), std::string::npos);
  // The limit is set by a static call, so it is lifted straight after the one write meant to fail;
  // the stores written later in this test must not run into it.
  engine::DurableFile::LimitWrites(20);
  platform_->ScheduleNotification(Make("B", 90.0));
  engine::DurableFile::LimitWrites(std::nullopt);
  EXPECT_EQ(log_.Count(LogType::Error, "Notification", "cannot be written"), 1u);
  // The failed write must also remove its own temporary file, so no name containing .tmp may be
  // left beside the store.
  for (const auto& entry : fs::directory_iterator(store.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

  // A write stopped by a kill leaves its temporary; the next start clears it.
  const fs::path stale = store.string() + ".tmp999999999";
  std::ofstream(stale) << "{ half";
  flipride::LocalNotificationsPlatform later;
  later.SetClock([this] { return now_; });
  later.Load();
  // The second notification was scheduled in memory, but its write failed, so the next start knows
  // only the first.
  ASSERT_EQ(later.ScheduledNotifications().size(), 1u);
  EXPECT_EQ(later.ScheduledNotifications()[0]->Title(), "A");
  EXPECT_FALSE(fs::exists(stale));
}

TEST_F(LocalNotificationsTest, AnUnreadableStoreIsSetAsideAndTheStartIsEmpty) {
  const fs::path store = folder_.path() / "platform" / "notifications.json";
  std::ofstream(store, std::ios::trunc) << "{ broken";
  flipride::LocalNotificationsPlatform later;
  later.Load();
  // The fixture had registered a channel, but its record went with the overwritten store. Loading
  // starts empty and keeps the damaged text under a second name.
  EXPECT_TRUE(later.Channels().empty());
  EXPECT_TRUE(fs::exists(store.string() + ".bad"));
  EXPECT_EQ(log_.Count(LogType::Error, "Notification", "cannot be read"), 1u);
}

TEST_F(LocalNotificationsTest, TheOpeningNotificationComesFromTheStartOption) {
  EXPECT_EQ(platform_->GetAppOpeningNotification(), nullptr);
  auto n = Make("Daily", 1.0);
  n->SetAdditionalData("daily");
  platform_->ScheduleNotification(n);
  // Due after one second and updated after five, so the notification has been displayed by the
  // time its id is named as the one that opened the game.
  now_ = now_.AddSeconds(5.0);
  platform_->Update();
  platform_->SetOpeningNotificationId(*n->Id());
  auto opening = platform_->GetAppOpeningNotification();
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->AdditionalData(), "daily");
  platform_->DismissNotification(*n->Id());
  EXPECT_EQ(platform_->GetAppOpeningNotification()->AdditionalData(), "daily") << "dismissed, still what opened";
  platform_->SetOpeningNotificationId(999);
  // An id that matches no known notification still yields an object carrying that id, not null.
  EXPECT_EQ(platform_->GetAppOpeningNotification()->Id(), std::optional<int>(999));
}

TEST_F(LocalNotificationsTest, ThePermissionIsWhatTheConfigurationSays) {
  platform_->SetPermissionGranted(false);
  EXPECT_FALSE(platform_->HaveNotificationPermission());
  // The request is a routine, so it has to be run by the host and given frames before its answer
  // is recorded.
  engine::RoutineHost::Run(platform_->RequestNativePermission());
  engine_.StepFrames(2);
  const auto answers = platform_->recorder().Lines("permission_answer");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["granted"], false);
}

}  // namespace
}  // namespace platformtest
