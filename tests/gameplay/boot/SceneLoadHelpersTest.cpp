/*
 * Steps a headless engine through a delayed scene load and an asynchronous one, checking after
 * each stretch of frames which scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "gameplay/boot/BootTestSupport.h"
#include "gameplay/boot/GotoScene.h"
#include "gameplay/boot/LoadNextSceneAfter.h"

namespace boottest {
namespace {

TEST(SceneLoadHelpersTest, LoadNextSceneAfterActivatesOnlyOnceTheDelayIsOver) {
  engine::HeadlessEngine engine(0.1);
  SceneWorld world;
  engine::GameObject* go = engine::GameObject::Create("Loader");
  go->SetActive(false);
  auto* loader = go->AddComponent<flipride::LoadNextSceneAfter>();
  loader->delay = 1.0f;
  loader->sceneName = "Menu";
  go->SetActive(true);
  // 0.85 s falls short of the 1 s delay; the further 0.5 s brings the total to 1.35 s, past it.
  engine.StepSeconds(0.85);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Menu"));
  engine.StepSeconds(0.5);
  EXPECT_EQ(SceneWorld::Loaded(), "Menu");
}

TEST(SceneLoadHelpersTest, GotoAsyncReportsProgressAndIgnoresASecondRequest) {
  engine::HeadlessEngine engine;
  SceneWorld world;
  engine::GameObject* go = engine::GameObject::Create("Goto");
  // The component is queried again after MainGame has replaced the old scene, so its object must
  // survive that load.
  engine::Object::DontDestroyOnLoad(go);
  auto* gotoScene = go->AddComponent<flipride::GotoScene>();
  std::vector<float> reported;
  gotoScene->GotoAsync("MainGame", [&](float p) { reported.push_back(p); });
  // A -1 pushed after real progress values would break the ascending order checked below.
  gotoScene->GotoAsync("Menu", [&](float) { reported.push_back(-1.0f); });
  EXPECT_TRUE(gotoScene->IsLoading());
  engine.StepFrames(5);
  EXPECT_FALSE(gotoScene->IsLoading());
  EXPECT_EQ(SceneWorld::Loaded(), "MainGame");
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_LT(reported.back(), 1.0f);
}

}  // namespace
}  // namespace boottest
