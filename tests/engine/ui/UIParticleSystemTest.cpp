/*
 * Flies UI particles across the default 540 x 960 screen on a headless engine and reads the
 * results from the null backend's last frame. The fixture puts the counter on the base canvas, the
 * panel on a canvas of order 10 and the particles on one of order 20. Two signals feed the
 * fixture: arrivals collects the numbers sent with each arrival, and finished counts completed
 * flights. Every test emits, steps frames, then checks signals, particle count and draw commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// A reward flight: a panel pops up on its own canvas, coins burst from its
// middle on an effects canvas above it and fly to the counter at the top.
class UIParticleSystemTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  UIParticleSystemTest() {
    counter = RectIn("Counter", root(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {150, -20}, {120, 50});
    counter->gameObject()->AddComponent<Image>();
    GameObject* popup = GameObject::Create("PopupCanvas");
    popup->AddComponent<RectTransform>();
    // The orders 10 here and 20 below decide what covers what, and the first test depends on the
    // effects canvas having the higher one.
    popup->AddComponent<Canvas>()->sortingOrder = 10;
    panel = Centered("Panel", popup->transform(), {400, 300})->gameObject()->AddComponent<Image>();
    GameObject* effects = GameObject::Create("EffectsCanvas");
    effects->AddComponent<RectTransform>();
    effects->AddComponent<Canvas>()->sortingOrder = 20;
    RectTransform* area = RectIn("Coins", effects->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    coins = area->gameObject()->AddComponent<UIParticleSystem>();
    coins->settings.size = 20;
    coins->target = counter;
    coins->onParticleArrived().Connect([this](int n) { arrivals.push_back(n); });
    coins->onFinished().Connect([this] { ++finished; });
    // The first test reads the panel's position before it steps any frame, so the layout has to be
    // up to date by the end of the constructor.
    UISystem::UpdateLayouts();
  }

  RectTransform* counter = nullptr;
  Image* panel = nullptr;
  UIParticleSystem* coins = nullptr;
  std::vector<int> arrivals;
  int finished = 0;
};

TEST_F(UIParticleSystemTest, TwentyParticlesFromThePanelReachTheCounterAboveThePanel) {
  coins->EmitFromWorld(20, panel->transform()->position());
  headless.StepFrame();
  const auto& frame = RenderSystem::nullBackend().lastFrame();
  const int panelAt = RenderSystem::nullBackend().IndexOf("Panel");
  const int coinsAt = RenderSystem::nullBackend().IndexOf("Coins");
  ASSERT_GE(panelAt, 0);
  ASSERT_GE(coinsAt, 0);
  EXPECT_GT(coinsAt, panelAt) << "the particles draw above the panel they start on";
  // 20 particles at 4 vertices each give 80.
  EXPECT_EQ(frame[coinsAt].vertices.size(), 80u) << "one quad a particle, in one command";
  EXPECT_EQ(frame[coinsAt].texture, "glow");

  // The limit of 600 frames turns a flight that never ends into a failed check, not a hang.
  for (int i = 0; i < 600 && finished == 0; ++i) headless.StepFrame();
  std::vector<int> expected;
  // The number sent is a running count, so the list must be 1, 2, 3 up to 20 in that order.
  for (int n = 1; n <= 20; ++n) expected.push_back(n);
  EXPECT_EQ(arrivals, expected) << "every particle arrives once";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(coins->particleCount(), 0);
  EXPECT_EQ(RenderSystem::nullBackend().IndexOf("Coins"), -1);

  // A second flight counts from one again.
  arrivals.clear();
  coins->Emit(3);
  // This loop waits on the particle count because finished is still 1 from the first flight.
  for (int i = 0; i < 600 && coins->particleCount() > 0; ++i) headless.StepFrame();
  EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3}));
}

TEST_F(UIParticleSystemTest, WithoutATargetParticlesFadeOutOverTheirLifeAndNoneArrive) {
  struct Case {
    const char* name;
    bool targetGone;
    float timeScale;
  };
  // The order matters: the flag means "destroy the counter now", and the second case runs with the
  // counter already gone.
  const Case cases[] = {{"the counter destroyed", true, 1.0f}, {"then the game paused", false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrivals.clear();
    finished = 0;
    if (c.targetGone) Object::Destroy(counter->gameObject());
    Time::SetTimeScale(c.timeScale);
    coins->settings.lifetime = 0.5f;
    coins->Emit(10);
    headless.StepFrame();
    const float early = RenderSystem::nullBackend().FindBySource("Coins").front()->vertices.front().color.a;
    // 16 frames in, particles must still be alive, since front() needs a draw command to read. The
    // 30 frames after that must outlast the 0.5 second lifetime.
    for (int i = 0; i < 15; ++i) headless.StepFrame();
    const float late = RenderSystem::nullBackend().FindBySource("Coins").front()->vertices.front().color.a;
    EXPECT_LT(late, early);
    for (int i = 0; i < 30; ++i) headless.StepFrame();
    EXPECT_EQ(coins->particleCount(), 0) << "UI particles run on real time";
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(finished, 1);
  }
  // The last case leaves the scale at 0, and it is set through a static call, so it is put back
  // for whatever runs next.
  Time::SetTimeScale(1.0f);
}

}  // namespace
