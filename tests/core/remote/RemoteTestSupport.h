#pragma once

// Fixture pieces of the remote-settings tests: an engine on a virtual clock,
// an options asset made in code, the scripted source, and a shop-like remote
// configuration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/remote/BaseRemoteConfig.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/IRemoteConfig.h"
#include "core/remote/ScriptedRemoteSettingsController.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"

namespace remotetest {

using ZK::RemoteSettings::BaseRemoteSettingsOptions;
using ZK::RemoteSettings::FailureReason;
using ZK::RemoteSettings::RemoteSettingsStatus;
using ZK::RemoteSettings::ScriptedRemoteSettingsController;

// The remote form of a shop's prices.
struct ShopConfig : ZK::RemoteSettings::IRemoteConfig {
  std::int32_t version = 0;
  std::vector<std::int32_t> prices;

  ShopConfig() { ++constructed; }
  ShopConfig(const ShopConfig&) = default;
  ShopConfig(ShopConfig&&) = default;
  ShopConfig& operator=(const ShopConfig&) = default;
  ShopConfig& operator=(ShopConfig&&) = default;

  std::string FieldName() const override { return "shop"; }
  // A shop without prices is of no use.
  bool SanityCheck() const override { return !prices.empty(); }

  template <class V>
  void Fields(V& v) {
    v("version", version);
    v("prices", prices);
  }

  // Fresh objects made, i.e. texts parsed.
  static inline int constructed = 0;
};

class ShopRemoteConfig : public ZK::RemoteSettings::BaseRemoteConfig<ShopConfig> {
 public:
  int applied = 0;

 protected:
  void ApplyRemoteData(ShopConfig received) override {
    BaseRemoteConfig::ApplyRemoteData(std::move(received));
    ++applied;
  }
};

class RemoteTest : public ::testing::Test {
 protected:
  void SetUp() override { ZK::Core::OnInitialized.Clear(); }
  void TearDown() override {
    controller_.reset();
    ZK::Core::OnInitialized.Clear();
  }

  ScriptedRemoteSettingsController& MakeController() {
    controller_ = std::make_unique<ScriptedRemoteSettingsController>(&options_);
    return *controller_;
  }

  // Every line the controller wrote, for failure messages.
  std::string Notes() const {
    std::string all;
    if (controller_) {
      for (const auto& n : controller_->notes()) all += n + "\n";
    }
    return all;
  }

  engine::HeadlessEngine engine_;
  engine::LogCapture log_;
  BaseRemoteSettingsOptions options_;
  std::unique_ptr<ScriptedRemoteSettingsController> controller_;
};

}  // namespace remotetest
