#include <gtest/gtest.h>

#include <memory>

#include "core/RegisterCoreTypes.h"
#include "core/values/BuildInfoRuntime.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/SystemInfo.h"

namespace ZK {
namespace {

class BuildInfoRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SystemInfo::SetDeviceModel("Pixel 7");
    engine::SystemInfo::SetOperatingSystem("Android 13", "13");
  }
  void TearDown() override {
    engine::AssetDatabase::Main().Clear();
    engine::SystemInfo::ResetForTests();
  }
};

TEST_F(BuildInfoRuntimeTest, BuildStringOnlyOnceThePipelineFilledIt) {
  BuildInfoRuntime info;
  EXPECT_EQ(info.GetBuildInfoString(), "Build info not set.");
  info.isDataSet = true;
  info.gitCommitHash = "0123456789abcdef";
  EXPECT_EQ(info.GetBuildInfoString(), "A13-Pixel 7-01234567");
  info.gitCommitHash = "abc";
  EXPECT_EQ(info.GetBuildInfoString(), "A13-Pixel 7-abc");
}

TEST_F(BuildInfoRuntimeTest, InstanceIsTheBuiltInAssetWhileItExists) {
  EXPECT_EQ(BuildInfoRuntime::Instance(), nullptr);
  EXPECT_EQ(BuildInfoRuntime::BuildInfoString(), "N/A");

  engine::TypeRegistry types;
  RegisterCoreTypes(types);
  engine::AssetDatabase database(types);
  ASSERT_TRUE(database.LoadTexts({{"assets/BuildInfoRuntime.json",
                                   R"({"type": "BuildInfoRuntime", "buildDate": "2024-05-01",
                                         "gitCommitHash": "feedbeefcafe", "currentBranch": "main",
                                         "isDataSet": true})"}}));
  auto* loaded = database.Find<BuildInfoRuntime>("BuildInfoRuntime");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->CurrentBranch(), "main");

  auto copy = std::make_unique<BuildInfoRuntime>(*loaded);
  copy->SetName("BuildInfoRuntime");
  engine::AssetDatabase::Main().Add(std::move(copy));
  ASSERT_NE(BuildInfoRuntime::Instance(), nullptr);
  EXPECT_EQ(BuildInfoRuntime::BuildInfoString(), "A13-Pixel 7-feedbeef");

  engine::AssetDatabase::Main().Clear();
  EXPECT_EQ(BuildInfoRuntime::Instance(), nullptr);
}

}  // namespace
}  // namespace ZK
