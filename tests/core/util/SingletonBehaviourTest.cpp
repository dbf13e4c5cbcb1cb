/*
 * Follows which component a SingletonBehaviour class reports as its instance while objects are
 * created, destroyed and activated in a headless engine. A newer component replaces the stored one
 * without disabling the older.
 */
#include <gtest/gtest.h>

#include "core/util/SingletonBehaviour.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"

namespace singletontest {
namespace {

using engine::GameObject;

class AudioManager : public ZK::SingletonBehaviour<AudioManager> {
 public:
  int started = 0;

 protected:
  // Counts calls, so the test can show that the replaced component is still started, and just
  // once.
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
  EXPECT_EQ(first->started, 1);
  EXPECT_EQ(second->started, 1);

  // Destroying the stored one leaves none, even with another still alive.
  engine::Object::Destroy(second->gameObject());
  // Destroy takes effect at the end of the frame, so the step must come before the checks.
  engine.StepFrame();
  EXPECT_FALSE(AudioManager::HasInstance());
  EXPECT_EQ(AudioManager::Instance(), nullptr);

  // An object created inactive is created when first activated.
  GameObject* later = GameObject::Create("C");
  later->SetActive(false);
  // Adding the component to an inactive object does not register it; SetActive(true) below does.
  auto* third = later->AddComponent<AudioManager>();
  EXPECT_FALSE(AudioManager::HasInstance());
  later->SetActive(true);
  EXPECT_EQ(AudioManager::Instance(), third);
}

}  // namespace
}  // namespace singletontest
