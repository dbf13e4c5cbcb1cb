/*
 * Covers two kinds of singleton with opposite rules. For components the latest one created becomes
 * the instance; for assets the first one initialized keeps the place and later ones are reported
 * as errors. In both, destroying the stored instance leaves none.
 */
#include <gtest/gtest.h>

#include "core/util/SingletonAsset.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace singletontest {
namespace {

using engine::GameObject;

class AudioManager : public ZK::SingletonBehaviour<AudioManager> {
 public:
  int started = 0;

 protected:
  // Shows that losing the instance slot does not stop a component from being started.
  void Start() override { ++started; }
};

TEST(SingletonBehaviourTest, TheComponentCreatedLastWins) {
  engine::HeadlessEngine engine;
  EXPECT_FALSE(AudioManager::HasInstance());
  auto* first = GameObject::Create("A")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Instance(), first);
  auto* second = GameObject::Create("B")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Instance(), second);

  engine.StepFrame();
  // The first component was replaced before this frame ran, yet it is started like the second.
  EXPECT_EQ(first->started, 1);
  EXPECT_EQ(second->started, 1);

  // Destroying the stored one leaves none, even with another still alive.
  engine::Object::Destroy(second->gameObject());
  // Needed because Destroy is deferred; the slot is emptied only once the frame has run.
  engine.StepFrame();
  EXPECT_FALSE(AudioManager::HasInstance());
  EXPECT_EQ(AudioManager::Instance(), nullptr);

  // An object created inactive is created when first activated.
  GameObject* later = GameObject::Create("C");
  later->SetActive(false);
  auto* third = later->AddComponent<AudioManager>();
  EXPECT_FALSE(AudioManager::HasInstance());
  later->SetActive(true);
  EXPECT_EQ(AudioManager::Instance(), third);
}

class GameConfig : public ZK::SingletonAsset<GameConfig> {};

TEST(SingletonAssetTest, FirstAssetKeepsTheInstance) {
  engine::LogCapture log;
  GameConfig first, second;
  // The unique name comes from the class, so two assets of one type share the same ID.
  EXPECT_EQ(first.UniqueID().UniqueName(), "GameConfig");
  EXPECT_EQ(first.UniqueID(), second.UniqueID());

  first.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &first);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  // Initializing the stored asset again is no conflict and must not log an error.
  first.Initialize();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  // A different asset of the same type is refused: the pointer stays on the first, and one message
  // is logged, tagged with the class name.
  second.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &first);
  EXPECT_EQ(
      log.CountContaining("Instance was already set, make sure that only a single assets exists in your project."), 1u);
  EXPECT_TRUE(log.Contains("[GameConfig]"));
}

TEST(SingletonAssetTest, ADestroyedInstanceMakesRoomForTheNext) {
  {
    // The inner scope ends this asset's life before the next is initialized; without it, next
    // would meet an occupied slot and be refused.
    GameConfig gone;
    gone.Initialize();
    EXPECT_TRUE(GameConfig::HasInstance());
  }
  EXPECT_FALSE(GameConfig::HasInstance());
  GameConfig next;
  next.Initialize();
  EXPECT_EQ(GameConfig::Instance(), &next);
}

}  // namespace
}  // namespace singletontest
