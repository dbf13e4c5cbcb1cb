#pragma once

// Fixture pieces of the notification and promotion tests: a fresh data
// folder and headless engine, the platform stand-ins back to their
// defaults, a device clock that stands still at a chosen local time, a
// main menu that records what is asked of it, and a component maker.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/time/DeviceClock.h"
#include "core/time/TrustedTimeSource.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/menu/PromoMenuPorts.h"
#include "services/platform/PlatformServices.h"
#include "support/DevLogLines.h"
#include "services/ProductEvents.h"
#include "support/TempDataFolder.h"

namespace promotest {

// A device clock that stands still at a local time until moved.
class LocalClock {
 public:
  LocalClock() {
    ZK::DeviceClock::Override([this] { return utc; });
  }
  ~LocalClock() { ZK::DeviceClock::Override(nullptr); }
  void SetLocal(int year, int month, int day, int hour, int minute, int second = 0) {
    utc = ZK::DateTime(year, month, day, hour, minute, second, ZK::DateTimeKind::Local).ToUniversalTime();
  }
  void Advance(ZK::TimeSpan span) { utc = utc + span; }
  ZK::DateTime utc{2027, 3, 1, 12, 0, 0, ZK::DateTimeKind::Utc};
};

// The main menu as the promotions ask it, each question answered from a
// field and each request recorded.
class RecordingMenu : public flipride::IPromoMenu {
 public:
  bool busy = false;
  bool lootbox = false;
  bool tutorial = false;
  bool challenges = false;
  std::int32_t page = 0;
  engine::Transform* parent = nullptr;
  std::vector<flipride::RedirectPages> redirects;
  std::vector<std::int32_t> worldChanges;
  std::vector<std::string> particles;
  ZK::EventActionOf<std::int32_t> pageSwitch;

  bool IsBusy() const override { return busy; }
  engine::Transform* popupTransform() const override { return parent; }
  std::int32_t currentMenuPageIndex() const override { return page; }
  ZK::EventActionOf<std::int32_t>& OnMenuPageSwitch() override { return pageSwitch; }
  void OpenRedirectPage(flipride::RedirectPages p) override { redirects.push_back(p); }
  void ReloadWorldChange(std::int32_t world) override { worldChanges.push_back(world); }
  void SpawnShopReward(const flipride::RewardDefinition& reward) override {
    particles.push_back(reward.ID() + " x" + std::to_string(reward.amount));
  }
  bool HasLootboxToOpen() const override { return lootbox; }
  bool IsTutorialActive() const override { return tutorial; }
  bool HasChallengesToClaim() const override { return challenges; }
  void SwitchPage(std::int32_t index) {
    page = index;
    pageSwitch.Raise(index);
  }
};

class PromotionsTest : public ::testing::Test {
 protected:
  PromotionsTest() {
    ZK::TrustedTimeSource::Set(nullptr);
    flipride::PlatformServices::Current().Reset();
    analyticstest::ClearProductEvents();
    engine::Application::ResetForTests();
    ZK::Core::OnInitialized.Clear();
  }
  ~PromotionsTest() override {
    if (ZK::Core* running = ZK::Core::Instance()) running->Shutdown();
    ZK::Core::OnInitialized.Clear();
    flipride::PlatformServices::Current().Reset();
    engine::Application::ResetForTests();
  }

  // A component on a fresh object, its fields set before it wakes.
  template <class T, class Setup>
  T* Make(const std::string& name, Setup setup, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    if (parent) object->transform()->SetParent(parent);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
  }

  std::size_t Events(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& e : analyticstest::ProductEvents()) n += e.find(text) != std::string::npos;
    return n;
  }

  testsupport::TempDataFolder folder_{"promotions"};
  LocalClock clock_;
  engine::HeadlessEngine engine_;
  testsupport::DevLogLines log_;
};

}  // namespace promotest
