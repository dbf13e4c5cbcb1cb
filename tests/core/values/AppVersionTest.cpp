#include <gtest/gtest.h>

#include "core/util/ArgumentException.h"
#include "core/values/AppVersion.h"
#include "engine/platform/Application.h"

namespace ZK {
namespace {

TEST(AppVersionTest, ReadsAndWritesVersionTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"2.7", "2.07.0.00"},    {"1.x.3.4.5", "1.00.3.04"},     {"4.2.1.5", "4.02.1.05"}, {"", "0.00.0.00"},
      {" 3 .+4", "3.04.0.00"}, {"1.99999999999", "1.00.0.00"}, {"1.-5", "1.-05.0.00"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(AppVersion::FromVersionString(text).VersionString(), written) << text;
    EXPECT_EQ(AppVersion::FromVersionString(text).ToString(), written) << text;
  }
}

TEST(AppVersionTest, ValidationNamesTheFieldAndItsRange) {
  struct Case {
    AppVersion version;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {{-1, 0, 0, 0}, "Major", "Must be positive"}, {{1, 100, 0, 0}, "Minor", "Range: 0-99"},
      {{1, 0, 10, 0}, "Patch", "Range 0-9"},        {{1, 0, 0, -1}, "Build", "Range: 0-99"},
      {{1, -1, 99, 0}, "Minor", "Range: 0-99"},
  };
  for (const auto& c : cases) {
    try {
      (void)c.version.BundleCode();
      ADD_FAILURE() << c.version.VersionString() << " was accepted";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), c.field);
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos);
    }
  }
  try {
    (void)AppVersion::FromVersionString("1.100.0.0").BundleCode();
    ADD_FAILURE() << "1.100.0.0 was accepted";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "Minor");
    EXPECT_EQ(e.Message(), "Range: 0-99");
    EXPECT_EQ(e.ActualValue(), "100");
  }
  EXPECT_EQ(AppVersion(4, 2, 1, 5).BundleCode(), 402105);
  EXPECT_EQ(AppVersion::FromVersionString("4.02.1.05").BundleCode(), 402105);
  EXPECT_EQ(AppVersion(21474, 83, 6, 47).BundleCode(), 2147483647);
  EXPECT_THROW((void)AppVersion(21474, 83, 6, 48).BundleCode(), ArgumentOutOfRangeException);
  // A major number too large for the code is refused rather than wrapped.
  EXPECT_THROW((void)AppVersion(30000, 0, 0, 0).BundleCode(), ArgumentOutOfRangeException);
}

TEST(AppVersionTest, UpgradeQuestions) {
  AppVersion v = AppVersion::FromVersionString("1.00.3.00");
  EXPECT_TRUE(v.CanUpgradeTo(1, 0, 4));
  EXPECT_FALSE(AppVersion::FromVersionString("1.02.3.00").CanUpgradeTo(1, 0, 4));
  EXPECT_FALSE(v.CanUpgradeTo(AppVersion::FromVersionString("2.00.3.00")));
  EXPECT_TRUE(v.CanUpgradeTo(AppVersion::FromVersionString("2.00.4.00")));
  EXPECT_TRUE(v.IsOlderOrSameMajor(1));
  EXPECT_TRUE(v.IsOlderOrSameMajor(2));
  EXPECT_FALSE(v.IsOlderOrSameMajor(0));
}

TEST(AppVersionTest, CurrentVersionComesFromTheApplication) {
  engine::Application::SetVersion("3.14.2.7");
  EXPECT_EQ(AppVersion::FromCurrentVersion().VersionString(), "3.14.2.07");
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace ZK
