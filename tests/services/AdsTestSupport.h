#pragma once

// Fixture pieces of the ad tests: a fresh data folder and headless engine,
// the platform stand-ins back to their defaults, a running core whose only
// service is the ad service over the publisher platform, and the run state
// with a first-run tutorial made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/time/DeviceClock.h"
#include "core/time/TrustedTimeSource.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "gameplay/RunTestSupport.h"
#include "services/ads/AdService.h"
#include "services/ads/AndroidInfo.h"
#include "services/ads/BannerManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/QuandorAdsPlatform.h"
#include "services/ads/QuandorAdsServiceCreator.h"
#include "services/ads/ShopPorts.h"
#include "services/platform/PlatformServices.h"
#include "support/DevLogLines.h"
#include "support/TempDataFolder.h"

namespace adstest {

// The shop's no-ads reward, granted at will.
class FakeShop : public flipride::INoAdsShop {
 public:
  bool bought = false;
  // Notes each question when set.
  std::vector<std::string>* journal = nullptr;
  bool HaveBoughtIAPBefore() const override {
    if (journal) journal->push_back("shop");
    return bought;
  }
  ZK::EventAction& OnIAPPurchaseMade() override { return purchased; }
  ZK::EventAction purchased;
};

// A first-run tutorial that notes each time it is asked.
class AskedTutorial : public engine::Asset, public flipride::IFirstRunTutorial {
 public:
  bool finished = true;
  std::vector<std::string>* journal = nullptr;
  bool IsStarted() const override { return false; }
  bool IsFinished() const override {
    if (journal) journal->push_back("tutorial");
    return finished;
  }
  template <class V>
  void Fields(V&) {}
};

// A device clock that stands still until moved.
class StoppedClock {
 public:
  StoppedClock() {
    ZK::DeviceClock::Override([this] { return now; });
  }
  ~StoppedClock() { ZK::DeviceClock::Override(nullptr); }
  void Advance(double seconds) { now = now.AddSeconds(seconds); }
  ZK::DateTime now{2024, 3, 1, 12, 0, 0, ZK::DateTimeKind::Utc};
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    // Trusted time is the device clock here: a clock another test left
    // behind may be gone.
    ZK::TrustedTimeSource::Set(nullptr);
    flipride::PlatformServices::Current().Reset();
    flipride::BannerManager::ResetOffsets();
    flipride::AndroidInfo::ResetForTests();
    engine::SystemInfo::ResetForTests();
    engine::Screen::ResetForTests();
    ZK::Core::OnInitialized.Clear();
  }
  ~AdsTest() override {
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    ZK::Core::OnInitialized.Clear();
    flipride::PlatformServices::Current().Reset();
    flipride::BannerManager::ResetOffsets();
    flipride::BannerManager::mainMenuExists = nullptr;
    flipride::AndroidInfo::ResetForTests();
    engine::SystemInfo::ResetForTests();
    engine::Screen::ResetForTests();
  }

  // Starts the core with the ad service made by its creator.
  void StartCore() {
    core_->SetName("AdsTestCore");
    core_->save.secure.encrypted = false;
    core_->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(&creator_));
    core_->Initialize();
    ASSERT_TRUE(core_->IsInitialized());
  }

  ZK::Ads::AdService& Ads() { return *flipride::QuandorAdsServiceCreator::instance(); }
  flipride::QuandorAdsPlatform& Platform() { return *dynamic_cast<flipride::QuandorAdsPlatform*>(Ads().GetPlatform()); }
  flipride::LocalAdsSdk& Sdk() { return flipride::PlatformServices::Current().ads(); }
  engine::PlatformRecorder& Product() { return flipride::PlatformServices::Current().product().recorder(); }

  // A component on a fresh object, its fields set before it wakes.
  template <class T, class Setup>
  T* Make(const std::string& name, Setup setup) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
  }

  // Declared before the engine: its teardown destroys the components that
  // still listen to them.
  testsupport::TempDataFolder folder_{"ads"};
  FakeShop shop_;
  runtest::RunRig rig_;
  engine::HeadlessEngine engine_;
  testsupport::DevLogLines log_;
  flipride::QuandorAdsServiceCreator creator_;
  std::unique_ptr<ZK::Core> core_ = std::make_unique<ZK::Core>();
};

}  // namespace adstest
