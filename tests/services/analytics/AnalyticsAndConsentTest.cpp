// The consent service, the framework analytics service, the game's handler
// and vocabulary, the trackers and the remote-settings source.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../ProductEvents.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/save/SerializationUtility.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/AnalyticsTrackers.h"
#include "services/analytics/CustomCurrencyAnalytics.h"
#include "services/analytics/CustomDimensions.h"
#include "services/analytics/Placements.h"
#include "services/analytics/ShopAnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/analytics/framework/AnalyticsService.h"
#include "services/consent/UserConsentService.h"
#include "services/remote/AnalyticsRemoteSettingsService.h"
#include "support/DevLogLines.h"
#include "support/TempDataFolder.h"

namespace {

using flipride::ConsentTypes;
using ZK::Analytics::Platform;
using ZK::UserConsent::ConsentStatus;
using ZK::UserConsent::UserConsentService;

// Searches for a substring in the captured messages, so callers pass just the telling part of a
// line. It returns at the first hit and does not look at the severity.
bool Has(const testsupport::DevLogLines& log, const std::string& text) {
  for (const auto& line : log.lines()) {
    if (line.message.find(text) != std::string::npos) return true;
  }
  return false;
}

// A platform that notes what reaches it.
class NotingPlatform : public ZK::Analytics::IAnalyticsPlatform {
 public:
  // Both values are fixed for the platform's lifetime, so a test chooses at construction which
  // target flag it answers to and whether it has consent.
  NotingPlatform(Platform flag, bool consent) : flag_(flag), consent_(consent) {}
  bool HasConsent() const override { return consent_; }
  Platform PlatformFlag() const override { return flag_; }
  void Initialize() override { notes.push_back("init"); }
  // The note is the event name followed by a space and each parameter key, with the values left
  // out. Null parameters leave the bare name, so an event with one key reads "zkCurrencySource
  // zkPlacement" and one without parameters reads "zkM".
  void SendEvent(const std::string& name, const ZK::Analytics::EventParameters* parameters) override {
    std::string note = name;
    if (parameters) {
      for (const auto& [key, value] : *parameters) note += " " + key;
    }
    notes.push_back(note);
  }
  void SetProperty(const std::string& name, const ZK::Analytics::AnalyticsValue&) override {
    notes.push_back("property " + name);
  }
  void SetTrackingState(bool state) override { notes.push_back(state ? "tracking on" : "tracking off"); }
  std::vector<std::string> notes;

 private:
  Platform flag_;
  bool consent_;
};

// A handler that notes the properties the play-time tracker sets.
class NotingHandler : public ZK::Analytics::AnalyticsHandler {
 public:
  // The base gets no platforms, and the two overrides below replace its sending methods. The notes
  // therefore hold the names as the trackers pass them, such as "minutesPlayed", without the
  // prefix a platform would see.
  NotingHandler() : AnalyticsHandler(nullptr, {}) {}
  void SendEvent(const std::string& name, const ZK::Analytics::EventParameters*, Platform) override {
    notes.push_back(name);
  }
  void SetProperty(const std::string& name, const ZK::Analytics::AnalyticsValue& value, Platform) override {
    // std::get throws if the value is not held as std::int64_t, so a tracker that sets a property
    // with another type fails the test instead of leaving a misleading note.
    notes.push_back(name + "=" + std::to_string(std::get<std::int64_t>(value)));
  }
  std::vector<std::string> notes;
};

TEST(UserConsentTest, SavesJsonRaisesOnChangeOnlyAndRefusesBeforeData) {
  testsupport::DevLogLines log;
  // Null settings are only logged. The service still answers a status query with Undefined, but
  // setting a status or asking for the unset ones throws until save data has been loaded.
  UserConsentService consent(nullptr);
  EXPECT_TRUE(Has(log, "Settings are null!"));
  EXPECT_EQ(consent.GetConsentStatus(ConsentTypes::GDPR), ConsentStatus::Undefined);
  // A try block is used here instead of EXPECT_THROW because the message, which names the service,
  // is checked as well. FAIL covers the case where nothing is thrown.
  try {
    consent.SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
    FAIL() << "set before data";
  } catch (const ZK::NotInitializedException& e) {
    EXPECT_STREQ(e.what(), "UserConsent");
  }
  EXPECT_THROW(consent.GetUnsetConsent(), ZK::NotInitializedException);

  // An empty optional stands for having no stored record. It counts as loaded data with no answers
  // yet, so setters work from here on and both types are listed as unset.
  consent.LoadSaveDataWrapper(std::nullopt);
  EXPECT_EQ(consent.GetUnsetConsent().size(), 2u);
  std::vector<ConsentTypes> changes;
  // The listener is added after the first load, so what that load raises does not end up in the
  // list.
  consent.ConsentChanged.AddListener(
      ZK::Callback<ConsentTypes>::Bind(&changes, [&](ConsentTypes t) { changes.push_back(t); }));
  // The boot copy: the age restriction first, then GDPR.
  consent.SetConsentStatus(ConsentTypes::AgeRestricted, ConsentStatus::Accepted);
  consent.SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
  // Repeating the same answer raises nothing: three calls leave two entries in the list.
  consent.SetConsentStatus(ConsentTypes::GDPR, ConsentStatus::Accepted);
  EXPECT_EQ(changes, (std::vector<ConsentTypes>{ConsentTypes::AgeRestricted, ConsentTypes::GDPR}));
  EXPECT_TRUE(consent.GetUnsetConsent().empty());
  // The text puts GDPR first although the age restriction was set first, so the key order does not
  // follow the order of the calls. Accepted is written as 1, and the next load shows that 0 reads
  // back as Denied.
  EXPECT_EQ(consent.GetSaveData(), std::optional<std::string>(R"({"GdprAccepted":1,"AgeRestrictedAccepted":1})"));
  EXPECT_TRUE(consent.IsDirtySaveData());

  // Loading raises for both types in declared order, whatever the values.
  changes.clear();
  // GDPR goes from 1 to 0 while the age answer stays 1, yet both are raised. Listeners must cope
  // with an event that brings no new value, unlike the ones raised by the setter.
  consent.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(R"({"GdprAccepted":0,"AgeRestrictedAccepted":1})", 1));
  EXPECT_EQ(changes, (std::vector<ConsentTypes>{ConsentTypes::GDPR, ConsentTypes::AgeRestricted}));
  EXPECT_EQ(consent.GdprAccepted(), ConsentStatus::Denied);

  // A text that is not these answers is a load error on the JSON layer (so
  // the record is kept aside), named in one line, and asked again.
  for (const char* text : {"{not json", R"({"GdAprAccepted":1,"AgeRestrictedAccepted":1})",
                           R"({"GdprAccepted":1,"AgeRestrictedAccepted":7})", R"([1,1])"}) {
    SCOPED_TRACE(text);
    // A good record goes in first, so the Undefined expected below proves that a failed load drops
    // the old answers. The log is cleared afterwards so that the single line counted belongs to
    // the bad text.
    consent.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(R"({"GdprAccepted":1,"AgeRestrictedAccepted":1})", 1));
    log.Clear();
    consent.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(text, 1));
    ASSERT_TRUE(consent.LastLoadError());
    EXPECT_EQ(consent.LastLoadError()->layer, ZK::SaveSystem::SaveLayer::JSON);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(Has(log, "The record 'UserConsent' cannot be read (JSON layer: "));
    EXPECT_EQ(consent.GdprAccepted(), ConsentStatus::Undefined);
  }
  // A missing key is not damage: this record has no age answer and still loads, while the
  // misspelled key above is refused. A good load also clears the error left by the previous one.
  consent.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(R"({"GdprAccepted":0})", 1));
  EXPECT_FALSE(consent.LastLoadError());
  EXPECT_EQ(consent.GdprAccepted(), ConsentStatus::Denied);
}

TEST(FrameworkAnalyticsTest, PrefixesTargetsAndConsent) {
  auto mobile = std::make_shared<NotingPlatform>(Platform::MobileAnalytics, true);
  auto attribution = std::make_shared<NotingPlatform>(Platform::Attribution, true);
  auto refused = std::make_shared<NotingPlatform>(Platform::PlayerAnalytics, false);
  ZK::Analytics::AnalyticsHandler handler(nullptr, {mobile, attribution, refused});
  const ZK::Analytics::EventParameters parameters{{"placement", std::string("Rank")}};
  // The prefix goes on the event name and on each parameter key, with the first letter raised to
  // keep camel case: "currencySource" becomes "zkCurrencySource" and "placement" becomes
  // "zkPlacement".
  handler.SendEvent("currencySource", &parameters, ZK::Analytics::AllPlatforms);
  EXPECT_EQ(mobile->notes, std::vector<std::string>{"zkCurrencySource zkPlacement"});
  EXPECT_EQ(refused->notes, std::vector<std::string>{}) << "no consent, no events";
  // With None as the target no platform is addressed, so "x" shows up in none of the lists
  // compared below.
  handler.SendEvent("x", nullptr, Platform::None);
  // Blocked platforms are taken out of whatever target a call names. "m" goes to all platforms,
  // but the attribution list keeps its single entry while the mobile one grows to two.
  handler.blockedPlatforms = Platform::Attribution;
  handler.SendEvent("m", nullptr, ZK::Analytics::AllPlatforms);
  EXPECT_EQ(mobile->notes, (std::vector<std::string>{"zkCurrencySource zkPlacement", "zkM"}));
  EXPECT_EQ(attribution->notes, std::vector<std::string>{"zkCurrencySource zkPlacement"});
  // Initialization and tracking state do not depend on consent. The refusing platform gets both,
  // although it received none of the events.
  handler.InitializePlatforms();
  handler.SetTrackingStates(true, ZK::Analytics::AllPlatforms);
  EXPECT_EQ(refused->notes, (std::vector<std::string>{"init", "tracking on"}));
  // A blank prefix, be it a space or an empty string, adds nothing and makes the first letter
  // lower case instead of upper case.
  EXPECT_EQ(ZK::Analytics::AnalyticsHandler::AddPrefix("minutesPlayed", " "), "minutesPlayed");
  EXPECT_EQ(ZK::Analytics::AnalyticsHandler::AddPrefix("MinutesPlayed", ""), "minutesPlayed");
}

TEST(FrameworkAnalyticsTest, ReportableMinutes) {
  for (int m = 1; m <= 10; ++m) EXPECT_TRUE(ZK::Analytics::PlayTimeTracker::ShouldTrackMinutesPlayed(m)) << m;
  for (int m : {15, 30, 40, 60, 100, 120})
    EXPECT_TRUE(ZK::Analytics::PlayTimeTracker::ShouldTrackMinutesPlayed(m)) << m;
  // Being a multiple of ten is not enough: 60 is reported but 70 is not, and 120 is but 130 is
  // not. Zero is refused too.
  for (int m : {0, 11, 31, 70, 130}) EXPECT_FALSE(ZK::Analytics::PlayTimeTracker::ShouldTrackMinutesPlayed(m)) << m;
}

TEST(FrameworkAnalyticsServiceTest, ADamagedStoredPlayTimeStartsAgainFromZeroWithOneLine) {
  testsupport::TempDataFolder folder("analyticsplaytime");
  for (const double stored : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -3.0}) {
    SCOPED_TRACE(stored);
    // A new service for each value keeps one damaged load from affecting the next.
    ZK::Analytics::AnalyticsService service(std::vector<std::shared_ptr<ZK::Analytics::IAnalyticsPlatform>>{});
    service.SetHandler(std::make_unique<NotingHandler>());
    ZK::Analytics::PropertiesSaveData data;
    data.SecondsPlayed = stored;
    engine::LogCapture log;
    // The damaged value goes through the real serializer at the current version, so the load
    // decodes it without trouble and meets the bad number in the data itself, not in the format.
    service.GetStandardProperties().LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(
        ZK::Serialization::SerializationUtility::SerializeToBase64(data, false, nullptr),
        ZK::Analytics::StandardProperties::SAVE_VERSION));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // NaN and -3.0 end at zero, while positive infinity is cut to the maximum. The expected value
    // is never NaN, so the plain equality below is valid.
    const double expected = std::isinf(stored) && stored > 0 ? ZK::Analytics::StandardProperties::MAX_SECONDS_PLAYED : 0.0;
    EXPECT_EQ(service.GetStandardProperties().SecondsPlayed(), expected);
  }
}

TEST(FrameworkAnalyticsServiceTest, SessionsPlayTimeAndTheJsonUpgrade) {
  testsupport::TempDataFolder folder("analyticsservice");
  ZK::Analytics::AnalyticsService service(std::vector<std::shared_ptr<ZK::Analytics::IAnalyticsPlatform>>{});
  auto handler = std::make_unique<NotingHandler>();
  // The raw pointer is taken before ownership moves to the service. It is good only as long as the
  // service keeps this handler.
  NotingHandler* notes = handler.get();
  service.SetHandler(std::move(handler));
  service.GetStandardProperties().LoadSaveDataWrapper(std::nullopt);
  EXPECT_TRUE(ZK::Analytics::StandardProperties::IsFirstSession());
  EXPECT_EQ(service.SessionCount(), 1);

  // A session continues within 2 min 59 s and a new one starts at 3 min.
  ZK::Analytics::PropertiesSaveData& data = service.GetStandardProperties().Data();
  // Data() hands out a reference to the live record, so moving LastSeen back stands in for
  // waiting. The first check leaves the count at 1 and the second raises it to 2.
  data.LastSeen = ZK::Analytics::AnalyticsService::Now().AddSeconds(-179);
  EXPECT_FALSE(service.CheckForNewSession());
  data.LastSeen = ZK::Analytics::AnalyticsService::Now().AddSeconds(-180);
  EXPECT_TRUE(service.CheckForNewSession());
  EXPECT_EQ(service.SessionCount(), 2);

  // "firstSessionMinutes" only while at most 10; minutes played only at
  // reportable minutes.
  for (int minute = 1; minute <= 12; ++minute) service.UpdatePlayTime(60.0);
  std::vector<std::string> first;
  for (const std::string& n : notes->notes) {
    // Searching backwards from position 0 can match only at the start of the text, which makes
    // this a test for a leading "firstSessionMinutes".
    if (n.rfind("firstSessionMinutes", 0) == 0) first.push_back(n);
  }
  // The first-session minutes still arrive although the session count already stands at 2. Minutes
  // 11 and 12 add none.
  EXPECT_EQ(first.size(), 10u);
  EXPECT_EQ(first.back(), "firstSessionMinutes=10");
  EXPECT_EQ(std::count(notes->notes.begin(), notes->notes.end(), "minutesPlayed"), 10);
  // The game time has no such limit: it is set at minute 12 too, and it is the last thing an
  // update sends.
  EXPECT_EQ(notes->notes.back(), "gameTime=12");

  // Version 2 held JSON; it is read and written back as version 3 (Base64 XML).
  ZK::Analytics::AnalyticsService upgraded(std::vector<std::shared_ptr<ZK::Analytics::IAnalyticsPlatform>>{});
  // This service was given no handler, so loading and starting a session must work without one.
  upgraded.GetStandardProperties().LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(
      R"({"SessionCount":7,"SecondsPlayed":90.5,"NextLoggedMinute":2,"RvCount":0})", 2));
  // No LastSeen was stored, so loading starts a new session.
  EXPECT_EQ(upgraded.SessionCount(), 8);
  const std::optional<std::string> written = upgraded.GetStandardProperties().GetSaveData();
  ASSERT_TRUE(written);
  ZK::Analytics::PropertiesSaveData reread;
  // The written text is decoded and its fields are compared, so the test does not hang on the
  // exact XML. The count went from 7 to 8 before writing, and the 90.5 seconds pass through the
  // upgrade unchanged.
  ASSERT_TRUE(ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*written, reread, false, nullptr));
  EXPECT_EQ(reread.SessionCount, 8);
  EXPECT_DOUBLE_EQ(reread.SecondsPlayed, 90.5);
  EXPECT_EQ(upgraded.GetStandardProperties().SaveDataVersion(), 3);
}

TEST(GameAnalyticsHandlerTest, PartsBucketsResourcesAndDimensions) {
  testsupport::TempDataFolder folder("gamehandler");
  testsupport::DevLogLines log;
  // The recorded events live in a shared instance that outlasts a single test. It is reset here
  // and again at the end, because the checks compare whole lists and a leftover event would break
  // them.
  flipride::PlatformServices::Current().Reset();
  using Handler = flipride::Trovik2Analytics::AnalyticsHandler;
  Handler::SendDesignEvent(std::vector<std::string>{"a", "b", "c", "d", "e"});
  // A sixth part makes the handler drop the whole event rather than shorten it: the list below
  // holds just the five-part one.
  Handler::SendDesignEvent(std::vector<std::string>{"a", "b", "c", "d", "e", "f"});
  EXPECT_TRUE(Has(log, "Too many event params, 5 is max."));
  EXPECT_EQ(analyticstest::ProductEvents(), std::vector<std::string>{"Design:a:b:c:d:e"});

  using flipride::TrovikAnalytics;
  struct Case {
    const char* name;
    std::string (*bucket)(std::int64_t);
    std::int64_t value;
    const char* expected;
  };
  // A bucket is named by its lower bound, and the values sit on both sides of the edges. Score 199
  // falls in "175" while 200 opens "200", and 399 falls in "350" while 400 opens the last bucket,
  // which also takes 5000.
  const Case cases[] = {
      {"score 9", &TrovikAnalytics::ScoreBucket, 9, "9"},
      {"score 10", &TrovikAnalytics::ScoreBucket, 10, "10"},
      {"score 199", &TrovikAnalytics::ScoreBucket, 199, "175"},
      {"score 200", &TrovikAnalytics::ScoreBucket, 200, "200"},
      {"score 399", &TrovikAnalytics::ScoreBucket, 399, "350"},
      {"score 400", &TrovikAnalytics::ScoreBucket, 400, "400"},
      {"score 5000", &TrovikAnalytics::ScoreBucket, 5000, "400"},
      {"soft 9", &TrovikAnalytics::SoftBucket, 9, "9"},
      {"soft 99", &TrovikAnalytics::SoftBucket, 99, "90"},
      {"soft 100", &TrovikAnalytics::SoftBucket, 100, "100"},
      {"time 59", &TrovikAnalytics::TimeBucket, 59, "50"},
      {"time 60", &TrovikAnalytics::TimeBucket, 60, "60"},
      {"time 119", &TrovikAnalytics::TimeBucket, 119, "100"},
      {"time 239", &TrovikAnalytics::TimeBucket, 239, "210"},
      {"time 479", &TrovikAnalytics::TimeBucket, 479, "420"},
      {"time 480", &TrovikAnalytics::TimeBucket, 480, "480"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bucket(c.value), c.expected);
  }

  // Resource events name the placement, Unknown for any other tag.
  EXPECT_EQ(flipride::Trovik2Analytics::CustomCurrencyAnalytics::TranslateSourceToItemType("Challenges"), "Challenges");
  // The lookup is case sensitive, so a lower-case first letter is enough to get Unknown. A numeric
  // tag such as "10" can still resolve to a name.
  EXPECT_EQ(flipride::Trovik2Analytics::CustomCurrencyAnalytics::TranslateSourceToItemType("challenges"), "Unknown");
  EXPECT_EQ(flipride::Trovik2Analytics::CustomCurrencyAnalytics::TranslateSourceToItemType("10"), "Chests");

  // Dimensions: "ctrl" is AdPressControl, "7" is no group, "x" no number.
  flipride::CustomDimensionHandler::Reset();
  flipride::GameDimensionHandler dimensions;
  // One call changes two places: the dimension kept by the static handler and the one held by the
  // product analytics.
  dimensions.SetCustomDimension("ctrl");
  EXPECT_EQ(flipride::CustomDimensionHandler::Custom01(), flipride::CustomDimension01::AdPressControl);
  EXPECT_EQ(flipride::PlatformServices::Current().product().CustomDimension01(), "AdPressControl");
  // An id that fits no group is only logged and does not throw, and the same goes for one that is
  // not a number. The "2" that follows is still accepted.
  dimensions.SetCustomDimension("7");
  EXPECT_TRUE(Has(log, "==> MISSING CUSTOM DIMENSION : 7 <=="));
  dimensions.SetCustomDimension("x");
  EXPECT_TRUE(Has(log, "Variant id \"x\" is neither \"ctrl\" nor a number"));
  dimensions.SetCustomDimension("2");
  EXPECT_EQ(flipride::CustomDimensionHandler::Custom01(), flipride::CustomDimension01::AdPress02);
  flipride::CustomDimensionHandler::Reset();
  flipride::PlatformServices::Current().Reset();
}

TEST(AnalyticsVocabularyTest, WorldProgressionMilestonesAndRewardedVideos) {
  testsupport::TempDataFolder folder("vocabulary");
  flipride::PlatformServices::Current().Reset();
  using flipride::TrovikAnalytics;
  TrovikAnalytics::SendChallengeSkip("C1", 1);
  // The two skips differ only in their number, and together they leave one design event, labelled
  // Hard.
  TrovikAnalytics::SendChallengeSkip("C1", 4);
  TrovikAnalytics::SendShopBought("Deal:3", 3);
  // Stripping the suffix from the bare word leaves an empty string, which is still a value and not
  // an empty optional.
  EXPECT_EQ(TrovikAnalytics::TryRemoveChallengeSuffixString("Challenge"), std::optional<std::string>(""));
  EXPECT_EQ(TrovikAnalytics::TryRemoveChallengeSuffixString("LandFlipsChallenge"),
            std::optional<std::string>("LandFlips"));
  // The exception comes before anything is recorded, so the list below has no entry for this call.
  EXPECT_THROW(TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::RankMultiplier, ""),
               std::invalid_argument);
  TrovikAnalytics::SendRewardedVideoRewarded(TrovikAnalytics::RewardedVideoType::ReviveEvent, "E1");
  EXPECT_EQ(analyticstest::ProductEvents(),
            (std::vector<std::string>{"Design:ChalSkip:C1:Hard", "Design:ShopPurchase:Deal:3",
                                      "Design:RewardVideos:ReviveEvent:E1"}));
  // Product analytics holds three events but attribution only two, so not every event goes to
  // both.
  EXPECT_EQ(flipride::PlatformServices::Current().attribution().recorder().Count("event"), 2u);
  flipride::PlatformServices::Current().Reset();
}

TEST(AnalyticsTrackersTest, StallsAndPlacements) {
  testsupport::TempDataFolder folder("trackers");
  engine::HeadlessEngine engine;
  flipride::PlatformServices::Current().Reset();
  auto* watch = engine::GameObject::Create("ANR")->AddComponent<flipride::ANRAnalytics>();
  engine.StepFrame();
  // Four growing times give only two events, one warning and one error. A stall that goes on is
  // not reported again at the same level.
  watch->OnFrameTime(4'500'000'000);
  watch->OnFrameTime(4'600'000'000);
  watch->OnFrameTime(6'000'000'000);
  watch->OnFrameTime(7'000'000'000);
  EXPECT_EQ(analyticstest::ProductEvents(), (std::vector<std::string>{"Design:ANR:Warning", "Design:ANR:Error"}));

  flipride::PreviousRunPlacement previous;
  EXPECT_EQ(previous.Tag(), "N/A");
  flipride::TrovikRunPlacement run;
  EXPECT_EQ(run.Tag(), "NotRunningNotRunning");
  flipride::CustomPlacement custom;
  custom.placement = "Chests";
  EXPECT_EQ(static_cast<std::string>(custom), "Chests");

  flipride::ShopAnalyticsHandler::OnEnterShop();
  flipride::ShopAnalyticsHandler::HandleIgnoredGiftShopItem();
  // This daily deal call adds nothing to the ignored items, so the gift stays the only entry until
  // the exit and the sending below have emptied the list.
  flipride::ShopAnalyticsHandler::HandleIgnoredDailyDealShopItem(3, false);
  EXPECT_EQ(flipride::ShopAnalyticsHandler::ignoredItems(), std::vector<std::string>{"RVGift"});
  flipride::ShopAnalyticsHandler::OnExitShop();
  flipride::ShopAnalyticsHandler::SendEvents();
  EXPECT_TRUE(flipride::ShopAnalyticsHandler::ignoredItems().empty());
  flipride::PlatformServices::Current().Reset();
}

TEST(RemoteSettingsSourceTest, VersionsStatusesAndKeptData) {
  testsupport::TempDataFolder folder("remotesource");
  testsupport::DevLogLines log;
  flipride::AnalyticsRemoteSettings holder;
  flipride::AnalyticsRemoteSettingsOptions options;
  // The options point at the holder and the controller is given the address of the options. Both
  // are declared before the controller, so they are destroyed after it.
  options.remoteSettings = &holder;
  options.remoteConfigAssets.emplace_back(&holder);
  flipride::LocalProductAnalytics product;
  flipride::AnalyticsRemoteSettingsController controller(&options, product);
  controller.Initialize();

  // A config passed with false gives Invalid, whereas an empty object passed with true gives Error
  // further down.
  controller.TakeConfig(false, "");
  EXPECT_EQ(controller.RemoteSettingsStatus(), ZK::RemoteSettings::RemoteSettingsStatus::Invalid);
  controller.TakeConfig(true, R"({"001_Name":"one","002_Name":"two","005_Name":"five","shop":"{}"})");
  EXPECT_EQ(controller.RemoteSettingsStatus(), ZK::RemoteSettings::RemoteSettingsStatus::Updated);
  EXPECT_TRUE(Has(log, "keys: 4"));
  // The three numbered keys become versions of "Name". The key "shop" has no number, so the holder
  // logs it as unreadable, but the controller can still return it by name.
  holder.OnSettingsAvailable(controller);
  EXPECT_TRUE(Has(log, "Could not read shop:{}"));
  const flipride::AnalyticsRemoteData& data = holder.Data();
  // A lookup takes the highest stored version that is not above the one asked for. With 1, 2 and 5
  // stored, 3 gives version 2, and 0 lies below them all and finds nothing. Names are case
  // sensitive, so "name" fails even at 5.
  ASSERT_TRUE(data.TryGetData("Name", 3));
  EXPECT_EQ(data.TryGetData("Name", 3)->Data(), "two");
  EXPECT_FALSE(data.TryGetData("Name", 0));
  EXPECT_FALSE(data.TryGetData("name", 5));

  controller.TakeConfig(true, "{}");
  EXPECT_EQ(controller.RemoteSettingsStatus(), ZK::RemoteSettings::RemoteSettingsStatus::Error);
  std::string kept;
  EXPECT_TRUE(controller.TryGetString("shop", kept)) << "the previous data stays";
  // Text that cannot be parsed is logged and, like the empty object, does not replace the data
  // already held.
  controller.TakeConfig(true, "not json");
  EXPECT_TRUE(Has(log, "failed to parse config: not json"));
  EXPECT_TRUE(controller.TryGetString("shop", kept));

  // Spaces, quotes of both kinds and the closing semicolon are stripped. A line is split at its
  // equals signs and the second piece is the value, so "c"=d=e gives "d" and the rest is lost.
  const auto ios = flipride::AnalyticsRemoteSettingsController::ParseConfigsIOS("{\n a = 'b';\n\"c\"=d=e\n}");
  ASSERT_TRUE(ios);
  EXPECT_EQ(ios->at("a"), "b");
  EXPECT_EQ(ios->at("c"), "d");
  controller.Disable();
}

}  // namespace
