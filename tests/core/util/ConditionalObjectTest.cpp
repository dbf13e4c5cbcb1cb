/*
 * Checks the log line that DebugOnly and ReleaseOnly write when their object first becomes active,
 * and that exactly one of the two belongs in a given build. A LogCapture collects the lines, so it
 * has to exist before the objects are created.
 */
#include <gtest/gtest.h>

#include "core/RegisterCoreTypes.h"
#include "core/util/DebugOnly.h"
#include "core/util/ReleaseOnly.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace ZK {
namespace {

TEST(ConditionalObjectTest, EachObjectWritesItsLineWhenCreated) {
  engine::HeadlessEngine engine;
  engine::LogCapture capture;
  engine::GameObject::Create("Cheats")->AddComponent<DebugOnly>();
  engine::GameObject::Create("Store")->AddComponent<ReleaseOnly>();
  EXPECT_EQ(capture.CountContaining("[DebugOnly] object 'Cheats' is present and enabled in this build."), 1u);
  EXPECT_EQ(capture.CountContaining("[[ReleaseOnly]] object 'Store' is present and enabled in this build."), 1u);
  // Each line is a plain log line with its object as context.
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[0].type, engine::LogType::Log);
  EXPECT_EQ(capture.entries()[0].contextName, "Cheats");
  EXPECT_EQ(capture.entries()[1].contextName, "Store");

  // An inactive object writes its line once it first becomes active.
  engine::GameObject* later = engine::GameObject::Create("Later");
  // Deactivated before the component is added, so nothing is written yet. The second activation
  // must not repeat the line.
  later->SetActive(false);
  later->AddComponent<DebugOnly>();
  EXPECT_FALSE(capture.Contains("'Later'"));
  later->SetActive(true);
  later->SetActive(false);
  later->SetActive(true);
  EXPECT_EQ(capture.CountContaining("'Later'"), 1u);
}

TEST(ConditionalObjectTest, ExactlyOneKindExistsInAnyBuild) {
  // ShouldExistInBuild is asked of components that belong to no game object, and the expected
  // answers swap with NDEBUG.
  DebugOnly debug;
  ReleaseOnly release;
#ifdef NDEBUG
  EXPECT_FALSE(debug.ShouldExistInBuild());
  EXPECT_TRUE(release.ShouldExistInBuild());
#else
  EXPECT_TRUE(debug.ShouldExistInBuild());
  EXPECT_FALSE(release.ShouldExistInBuild());
#endif
  // Both types are registered in either build, whatever ShouldExistInBuild answers.
  engine::TypeRegistry types;
  RegisterCoreTypes(types);
  EXPECT_NE(types.Find("DebugOnly"), nullptr);
  EXPECT_NE(types.Find("ReleaseOnly"), nullptr);
}

}  // namespace
}  // namespace ZK
