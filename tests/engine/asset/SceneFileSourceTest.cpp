/*
 * Loads scene files through a source installed in SceneManager and steps a headless engine to see
 * how a load spreads over frames, when it activates and how it fails. The fixture loads the asset
 * folder before it makes the source, because scenes refer to assets by name. The loading tests
 * then start an operation, step frames and read its state and the resulting objects. The last two
 * tests go around SceneManager: one asks a separate source to check its build order, the other
 * instantiates a prefab taken from the database.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/AssetTestTypes.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/SceneFileSource.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace assettest {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

// Members are destroyed in reverse order, so the source goes before the database it was made with,
// and the engine goes last.
class SceneFileSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes(engine::TypeRegistry::Global());
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-loaded
    // database.
    ASSERT_TRUE(db_.LoadFolder(DataDir() + "/assets"));
    // Only Menu is given a place in the build order. The other scenes in the folder are still
    // listed, after it: Broken gets index 1.
    source_ =
        std::make_shared<engine::SceneFileSource>(DataDir() + "/assets/scenes", db_, std::vector<std::string>{"Menu"});
    SceneManager::SetSceneSource(source_);
  }

  engine::HeadlessEngine engine_;
  engine::LogCapture log_;
  engine::AssetDatabase db_;
  std::shared_ptr<engine::SceneFileSource> source_;
};

TEST_F(SceneFileSourceTest, ListsScenesInBuildOrder) {
  EXPECT_EQ(source_->GetBuildIndex("Menu"), 0);
  EXPECT_EQ(source_->GetSceneName(1), "Broken");
  EXPECT_TRUE(source_->HasScene("Dangling"));
  EXPECT_FALSE(source_->HasScene("Nowhere"));
}

TEST_F(SceneFileSourceTest, AdditiveLoadBuildsTreeOverFrames) {
  // A small step makes the load visible: the eight objects need four building frames, in addition
  // to the frame that reads the file.
  source_->SetObjectsPerStep(2);
  auto op = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->isDone());

  float lastProgress = 0.0f;
  int frames = 0;
  bool rose = false;
  // The limit of 20 frames turns a load that never ends into a failed check instead of a hang.
  while (!op->isDone() && frames < 20) {
    engine_.StepFrame();
    ++frames;
    // 0.9 is where progress stands once everything is built and only activation remains. A rise
    // below it shows that building itself is reported.
    if (op->progress() > lastProgress && op->progress() < 0.9f) rose = true;
    EXPECT_GE(op->progress(), lastProgress);
    lastProgress = op->progress();
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed()) << op->error();
  EXPECT_GT(frames, 3);  // 8 objects, 2 a frame, after the frame that reads the file
  EXPECT_TRUE(rose);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);

  engine::Scene scene = SceneManager::GetSceneByName("Menu");
  ASSERT_TRUE(scene.isLoaded());
  auto roots = scene.GetRootGameObjects();
  ASSERT_EQ(roots.size(), 4u);
  GameObject* root = roots[0];
  EXPECT_EQ(root->name(), "Root");
  EXPECT_EQ(root->tag(), "MenuRoot");
  EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(root->transform()->localAngle(), 90.0f);
  EXPECT_EQ(root->transform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(roots[1]->name(), "Second");
  EXPECT_EQ(roots[3]->name(), "Fourth");

  ASSERT_EQ(root->transform()->childCount(), 2);
  GameObject* child = root->transform()->GetChild(0)->gameObject();
  GameObject* hidden = root->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(child->name(), "Child");
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(0, -1, 0));
  EXPECT_FALSE(hidden->activeSelf());
  ASSERT_EQ(hidden->transform()->childCount(), 1);
  // The grandchild is inactive in the hierarchy because its parent is, whatever its own flag says.
  EXPECT_FALSE(hidden->transform()->GetChild(0)->gameObject()->activeInHierarchy());

  // Configured fields.
  auto* mover = root->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 3.5f);
  EXPECT_EQ(mover->difficulty, Difficulty::Normal);
  ASSERT_EQ(mover->path.size(), 2u);
  EXPECT_EQ(mover->path[1], engine::Vector2(1, 1));
  // The process field holds a base pointer, so the file decides which type is created.
  auto* gem = dynamic_cast<GemProcess*>(mover->process.get());
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->gems, 5);
  auto* spinner = child->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FLOAT_EQ(spinner->rate, 45.0f);
  EXPECT_FALSE(spinner->enabled());

  // References within the file: to an object, its transform, a component on
  // it, a component by id (both ways); and to an asset by name.
  auto* childMover = child->GetComponent<Mover>();
  ASSERT_NE(childMover, nullptr);
  EXPECT_EQ(mover->follow.Get(), child);
  EXPECT_EQ(mover->target.Get(), child->transform());
  EXPECT_EQ(mover->spinner.Get(), spinner);
  EXPECT_EQ(mover->partner.Get(), childMover);
  EXPECT_EQ(childMover->partner.Get(), mover);
  EXPECT_EQ(roots[1]->GetComponent<Mover>()->follow.Get(), child);
  EXPECT_EQ(mover->world.Get(), db_.Find("SecondWorld"));

  // Components wake once, at activation, with their references already set.
  EXPECT_EQ(mover->awakeCount, 1);
  // The two Movers refer to each other, so no order of waking them one by one as they are built
  // would do: all references must be resolved before the first one wakes.
  EXPECT_TRUE(mover->partnerSetAtAwake);
}

TEST_F(SceneFileSourceTest, HeldBackActivationWaitsWithBuiltObjects) {
  auto op = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
  // Building goes on while activation is held back. The operation then waits at 0.9, not done, and
  // the scene does not count as loaded until activation is allowed and another frame has run.
  op->SetAllowSceneActivation(false);
  engine_.StepFrames(5);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(SceneManager::IsLoaded("Menu"));
  op->SetAllowSceneActivation(true);
  engine_.StepFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(SceneManager::IsLoaded("Menu"));
}

TEST_F(SceneFileSourceTest, BadSceneFileFailsNamingFileAndField) {
  auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
  engine_.StepFrames(5);
  // A failed load is also done, so code that waits for isDone must look at failed before it uses
  // the scene.
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("assets/scenes/Broken.json: objects[1].children[0].components[0].speed: "
                             "expected a number, got a string"),
            std::string::npos)
      << op->error();
  EXPECT_FALSE(SceneManager::IsLoaded("Broken"));
  // A failed load must leave no Spinner behind.
  EXPECT_EQ(engine::FindObjectOfType<Spinner>(true), nullptr);
}

TEST_F(SceneFileSourceTest, DanglingReferencesFailTheLoad) {
  auto op = SceneManager::LoadSceneAsync("Dangling", LoadSceneMode::Additive);
  engine_.StepFrames(5);
  // Resolving goes on past the first dangling reference. Both are logged in full, while the
  // operation's error carries one and counts the other.
  ASSERT_TRUE(op->failed());
  EXPECT_TRUE(
      log_.Contains("assets/scenes/Dangling.json: objects[0].components[0].world: dangling reference: "
                    "no asset named \"NoSuchWorld\""));
  EXPECT_TRUE(
      log_.Contains("objects[0].components[0].partner: dangling reference: no object or component "
                    "with id \"nobody\" in this file"));
  EXPECT_NE(op->error().find("(and 1 more errors)"), std::string::npos);
}

TEST_F(SceneFileSourceTest, BuildOrderCheckNamesTheFirstFaultInOneLine) {
  struct Case {
    std::vector<std::string> order;
    std::string line;  // empty: every scene would load
  };
  // A scene that is missing, malformed or has dangling references each gives its own line. With
  // Dangling ahead of Menu, the fault is found in the first entry and its second error is only
  // counted.
  const Case cases[] = {
      {{"Menu"}, ""},
      {{"Menu", "Nowhere"}, "assets/scenes/Nowhere.json: scene in the build order is missing"},
      {{"Menu", "Broken"},
       "assets/scenes/Broken.json: objects[1].children[0].components[0].speed: expected a number, got a string"},
      {{"Dangling", "Menu"},
       "assets/scenes/Dangling.json: objects[0].components[0].world: dangling reference: no asset named "
       "\"NoSuchWorld\" (and 1 more errors)"},
  };
  // The Coin prefab in the database has a Mover too, so the check compares counts instead of
  // expecting none.
  const size_t moversBefore = engine::FindObjectsOfType<Mover>(true).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order.back());
    // Cleared for each case, so that the size check below sees only what this source logged.
    log_.Clear();
    // This source is never installed in SceneManager; the check works on it alone.
    engine::SceneFileSource source(DataDir() + "/assets/scenes", db_, c.order);
    EXPECT_EQ(source.CheckBuildOrder(), c.line);
    // Reported, not logged; and what the check built is gone, never woken.
    EXPECT_EQ(log_.size(), 0u);
    EXPECT_EQ(engine::FindObjectsOfType<Mover>(true).size(), moversBefore);
  }
}

TEST_F(SceneFileSourceTest, PrefabReferencedFromSceneInstantiatesWithRemappedRefs) {
  // The Coin prefab: a Mover whose partner is itself and whose target is its child.
  auto* prefab = db_.Get<engine::Prefab>("Coin");
  ASSERT_NE(prefab, nullptr);
  // The copy is made from the prefab's root object. References to objects inside the prefab must
  // move over to the copy, or a change through them would reach the prefab and so all later
  // copies.
  GameObject* copy = engine::Instantiate(*prefab->root());
  ASSERT_NE(copy, nullptr);
  auto* original = prefab->root()->GetComponent<Mover>();
  auto* mover = copy->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_NE(mover, original);
  EXPECT_FLOAT_EQ(mover->speed, 4.0f);
  EXPECT_EQ(mover->partner.Get(), mover);
  // Checked first because the next line dereferences it.
  ASSERT_TRUE(mover->target);
  EXPECT_EQ(mover->target->gameObject(), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(mover->world.Get(), original->world.Get());  // assets are shared
  EXPECT_FLOAT_EQ(copy->transform()->GetChild(0)->gameObject()->GetComponent<Spinner>()->rate, 90.0f);
  EXPECT_EQ(mover->awakeCount, 1);
}

}  // namespace
}  // namespace assettest
