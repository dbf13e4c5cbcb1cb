/*
 * Drives a shop configuration through a scripted remote source and checks which texts replace its
 * data, which are refused with an error line and which pass in silence. The fixture seeds the
 * configuration with known data, so a test can tell kept values from replaced ones. Push stores a
 * text in the controller and then hands the controller to the configuration, while the listener
 * test subscribes and is called by the controller itself. Further tests cover the nesting limit of
 * the JSON reader, the conversion of key texts to typed values, and a static instance bound to one
 * concrete type.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/remote/BaseRemoteConfig.h"
#include "core/remote/BaseRemoteConfigListener.h"
#include "core/remote/RemoteJson.h"
#include "core/remote/RemoteTestSupport.h"
#include "core/remote/SingletonStableAsset.h"

namespace remotetest {
namespace {

using ZK::RemoteSettings::kMaxRemoteJsonDepth;
using ZK::RemoteSettings::ParseRemoteJson;

class RemoteConfigTest : public RemoteTest {
 protected:
  // The base clears the static Core::OnInitialized, so it has to run before the controller is
  // made; clearing later would drop anything hooked in by then.
  void SetUp() override {
    RemoteTest::SetUp();
    controller_ = std::make_unique<ScriptedRemoteSettingsController>(&options_);
    controller_->Initialize();
    // Written straight into Data(), so applied stays 0 and version 1 marks data that no push has
    // replaced.
    config_.Data().prices = {10};
    config_.Data().version = 1;
  }

  // The platform pushes new text for the key.
  void Push(const std::string& text) {
    // The fixture does not subscribe config_, so it is notified by hand after the controller holds
    // the new text.
    controller_->Push({{"shop", text}});
    config_.OnSettingsAvailable(*controller_);
  }

  ShopRemoteConfig config_;
};

TEST_F(RemoteConfigTest, TakesOverChangedTextsThatPassTheirCheck) {
  EXPECT_EQ(config_.Name(), "shop");
  // The counter is static and runs on across tests, so only the difference counts. Copies and
  // moves leave it alone; a default-constructed object raises it.
  const int before = ShopConfig::constructed;
  Push(R"({"version": 2, "prices": [5, 6]})");
  EXPECT_TRUE(config_.IsNewData());
  EXPECT_EQ(config_.Data().version, 2);
  EXPECT_EQ(config_.Data().prices, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(ShopConfig::constructed, before + 1);

  // The same text again is not parsed.
  Push(R"({"version": 2, "prices": [5, 6]})");
  // IsNewData speaks of the latest notification only: it was true after the first push and falls
  // back to false when the text is unchanged.
  EXPECT_FALSE(config_.IsNewData());
  EXPECT_EQ(ShopConfig::constructed, before + 1);
  EXPECT_EQ(config_.applied, 1);

  Push(R"({"version": 3, "prices": [7]})");
  EXPECT_TRUE(config_.IsNewData());
  EXPECT_EQ(config_.Data().version, 3);
  EXPECT_EQ(config_.applied, 2);
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
}

TEST_F(RemoteConfigTest, RefusedTextKeepsDataAndIsTriedAgain) {
  // Well-formed JSON, but the empty price list makes SanityCheck return false.
  Push(R"({"version": 2, "prices": []})");
  EXPECT_FALSE(config_.IsNewData());
  EXPECT_EQ(config_.Data().version, 1);
  EXPECT_EQ(config_.Data().prices, std::vector<std::int32_t>{10});
  EXPECT_EQ(log_.CountContaining("Read shop failed: "), 1u);
  EXPECT_TRUE(log_.Contains("did not pass sanity check"));
  EXPECT_TRUE(log_.Contains("[RemoteConfig]"));

  // Unchanged, it is read (and refused) again at the next notification.
  config_.OnSettingsAvailable(*controller_);
  // A refused text is not remembered as read, unlike an accepted one, so the same text gives a
  // second error line here.
  EXPECT_EQ(log_.CountContaining("did not pass sanity check"), 2u);
  EXPECT_EQ(config_.applied, 0);
}

// Remote text is outside input: whatever it holds, the configuration keeps
// its data and the failure is one error line.
TEST_F(RemoteConfigTest, MalformedTextsAreLoggedAndIgnored) {
  const std::string deep = std::string(kMaxRemoteJsonDepth + 1, '[') + std::string(kMaxRemoteJsonDepth + 1, ']');
  // Some cases are broken as JSON, others parse and then do not fit: an array where an object is
  // due, a word for a number, 99999999999 above the int32 maximum of 2147483647, and 1.5 for a
  // whole number.
  const std::string cases[] = {
      "",
      "not json",
      R"({"version": 2, "prices": [5)",
      "null",
      "[1, 2]",
      R"({"version": "many", "prices": [1]})",
      R"({"version": 99999999999, "prices": [1]})",
      R"({"version": 2, "prices": [1.5]})",
      deep,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    // Emptied for each text, so that the counts of 1 below belong to this text alone.
    log_.Clear();
    Push(text);
    EXPECT_FALSE(config_.IsNewData());
    EXPECT_EQ(config_.Data().version, 1);
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log_.CountContaining("Read shop failed: "), 1u);
  }
}

// A key that is absent is no failure: nothing is parsed and nothing is logged, whereas a key with
// unusable text costs one error line.
TEST_F(RemoteConfigTest, MissingKeyIsSilent) {
  controller_->Push({{"other", "{}"}});
  config_.OnSettingsAvailable(*controller_);
  EXPECT_FALSE(config_.IsNewData());
  EXPECT_EQ(log_.size(), 0u);
}

TEST(RemoteJsonTest, NestingLimit) {
  // nested(2) gives "[[]]", so the depth equals the argument and the brackets balance; only the
  // limit can make it fail.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(ParseRemoteJson(nested(kMaxRemoteJsonDepth)));
  EXPECT_THROW(ParseRemoteJson(nested(kMaxRemoteJsonDepth + 1)), ZK::Serialization::JsonSerializationException);
  // Far past the limit the reader must still end with its exception instead of exhausting the
  // stack by descending.
  EXPECT_THROW(ParseRemoteJson(nested(100000)), ZK::Serialization::JsonSerializationException);
  EXPECT_THROW(ParseRemoteJson("{\"a\": }"), ZK::Serialization::JsonSerializationException);
}

TEST_F(RemoteConfigTest, TryGetValueConvertsKeyTexts) {
  controller_->Push({{"n", "42"}, {"bad", "4x2"}, {"flag", "True"}, {"ratio", "0.25"}, {"text", "hi"}});
  std::optional<std::int32_t> n;
  EXPECT_TRUE(controller_->TryGetValue("n", n));
  EXPECT_EQ(n, 42);
  std::optional<bool> flag;
  EXPECT_TRUE(controller_->TryGetValue("flag", flag));
  EXPECT_EQ(flag, true);
  std::optional<float> ratio;
  EXPECT_TRUE(controller_->TryGetValue("ratio", ratio));
  EXPECT_FLOAT_EQ(*ratio, 0.25f);
  std::optional<std::string> text;
  EXPECT_TRUE(controller_->TryGetValue("text", text));
  EXPECT_EQ(text, "hi");
  EXPECT_EQ(log_.size(), 0u);

  // n still holds 42 from above, so this also shows that a failed lookup empties the output
  // instead of leaving the old value.
  EXPECT_FALSE(controller_->TryGetValue("missing", n));
  EXPECT_FALSE(n.has_value());
  EXPECT_EQ(log_.size(), 0u);

  EXPECT_FALSE(controller_->TryGetValue("bad", n));
  EXPECT_FALSE(n.has_value());
  EXPECT_TRUE(log_.Contains("key: bad invalid Int32 data:'4x2'"));
  // The text "True" was fine as a bool; the type of the output decides whether a text converts.
  EXPECT_FALSE(controller_->TryGetValue("flag", n));
}

// Hears the shop key read into plain values.
class ShopListener : public ZK::RemoteSettings::BaseDataRemoteConfigListener<ShopConfig> {
 public:
  std::string FieldName() const override { return "shop"; }
  // Counts accepted texts: broken text and pushes without the key leave it as it is.
  int heard = 0;

 protected:
  void OnDataAvailable(const ShopConfig&) override { ++heard; }
};

TEST_F(RemoteConfigTest, DataListenerReadsItsKeyAndIgnoresBadText) {
  ShopListener listener;
  controller_->Subscribe(&listener);
  controller_->Push({{"shop", R"({"version": 4, "prices": [1]})"}});
  EXPECT_EQ(listener.heard, 1);
  EXPECT_EQ(listener.Data().version, 4);

  controller_->Push({{"shop", "{oops"}});
  EXPECT_EQ(listener.heard, 1);
  EXPECT_EQ(listener.Data().version, 4);
  EXPECT_TRUE(log_.Contains("Read shop failed: "));

  controller_->Push({{"else", "{}"}});
  EXPECT_EQ(listener.heard, 1);
  // The controller was given the address of a local object and outlives it, so the listener has to
  // be taken off before the test returns.
  controller_->Unsubscribe(&listener);
}

class AnalyticsData : public ZK::RemoteSettings::SingletonStableAsset<AnalyticsData, ShopConfig> {
 public:
  int initialized = 0;

 protected:
  void OnInitialize() override { ++initialized; }
};

// Names AnalyticsData as its template argument without being one, so it shares that class's static
// instance slot but cannot fill it.
class OtherData : public ZK::RemoteSettings::SingletonStableAsset<AnalyticsData, ShopConfig> {
 protected:
  void OnInitialize() override {}
};

TEST(SingletonStableAssetTest, InitializeStoresTheInstance) {
  EXPECT_FALSE(AnalyticsData::HasInstance());
  {
    AnalyticsData data;
    data.Initialize();
    EXPECT_EQ(AnalyticsData::Instance(), &data);
    EXPECT_EQ(data.GetInstance(), &data);
    EXPECT_TRUE(AnalyticsData::HasInstance());
    EXPECT_EQ(data.initialized, 1);

    OtherData wrong;
    // Initialize needs this object to be an AnalyticsData; the cast fails before the slot is
    // written, so the earlier instance stays in place.
    EXPECT_THROW(wrong.Initialize(), std::bad_cast);
    EXPECT_EQ(AnalyticsData::Instance(), &data);
  }
  // Leaving the block destroyed data, and the slot was emptied with it, so no dangling pointer can
  // be fetched.
  EXPECT_FALSE(AnalyticsData::HasInstance());
}

}  // namespace
}  // namespace remotetest
