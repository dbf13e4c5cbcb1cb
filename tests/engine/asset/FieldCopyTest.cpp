/*
 * Exercises the field lists that types declare, first through enum name tables and then through
 * the three ways a value is copied by them: CopyFields between two structs, CloneAsset on the
 * registry and Instantiate on an object tree. The copy tests first register the test types with
 * the global registry, and since they share that registry within one process, registering again
 * has to be harmless. They check equal values and also identity: an owned object must be a new
 * instance, while a reference must point to the right existing one.
 */
#include <gtest/gtest.h>

#include "engine/asset/AssetTestTypes.h"
#include "engine/asset/FieldCopy.h"
#include "engine/asset/Fields.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"

namespace assettest {
namespace {

using engine::GameObject;

// An enum nested in a type needs the member form of the name table. The names are free text, so
// they may hold spaces and differ from the enumerators.
struct Holder {
  enum Kind { Small, Large };
  ENGINE_MEMBER_ENUM_NAME_TABLE(Kind, {Small, "small one"}, {Large, "large one"})
};

static_assert(engine::HasFields<Range>);
// A name table for a nested enum does not give the enclosing type a field list.
static_assert(!engine::HasFields<Holder>);
static_assert(engine::NamedEnum<Difficulty>);
static_assert(engine::NamedEnum<Holder::Kind>);
static_assert(!engine::NamedEnum<Unnamed>);

TEST(FieldsTest, EnumNameTables) {
  EXPECT_EQ(engine::EnumToName(Difficulty::Hard), "Hard");
  // The value 9 is not in the table, so the lookup gives an empty name instead of failing.
  EXPECT_EQ(engine::EnumToName(static_cast<Difficulty>(9)), "");
  EXPECT_EQ(engine::EnumFromName<Difficulty>("Normal"), Difficulty::Normal);
  // Lookup by name is case-sensitive and gives an empty optional for no match.
  EXPECT_FALSE(engine::EnumFromName<Difficulty>("normal").has_value());
  EXPECT_EQ(engine::EnumNames<Difficulty>().typeName, "Difficulty");
  EXPECT_FALSE(engine::EnumNames<Difficulty>().isFlags);
  EXPECT_TRUE(engine::EnumNames<ModeBits>().isFlags);
  EXPECT_EQ(engine::EnumToName(Holder::Large), "large one");
  EXPECT_EQ(engine::EnumNames<Holder::Kind>().typeName, "Kind");
}

TEST(FieldCopyTest, DeepCopiesOwnedValuesAndSkipsNoCopyFields) {
  RegisterTestTypes(engine::TypeRegistry::Global());
  TuningSettings source;
  source.count = 5;
  source.ranges = {{1, 2}, {3, 4}};
  source.limit = 9;
  // Set to 77 so that a copy would show: the target must keep its own 0.
  source.runtimeCounter = 77;
  source.prices["a"] = 1;
  auto gem = std::make_unique<GemProcess>();
  gem->gems = 12;
  gem->weight = 0.5f;
  source.processes.push_back(std::move(gem));
  // A null entry must keep its place in the list, or later indexes would shift.
  source.processes.push_back(nullptr);

  TuningSettings copy;
  engine::CopyFields(source, copy);
  EXPECT_EQ(copy.count, 5);
  ASSERT_EQ(copy.ranges.size(), 2u);
  EXPECT_FLOAT_EQ(copy.ranges[1].max, 4.0f);
  EXPECT_EQ(copy.limit, 9);
  EXPECT_EQ(copy.prices.at("a"), 1);
  EXPECT_EQ(copy.runtimeCounter, 0);
  ASSERT_EQ(copy.processes.size(), 2u);
  // The list holds base pointers; the cast succeeds only if the copy was made with the source's
  // dynamic type.
  auto* copiedGem = dynamic_cast<GemProcess*>(copy.processes[0].get());
  ASSERT_NE(copiedGem, nullptr);
  EXPECT_NE(copiedGem, source.processes[0].get());
  EXPECT_EQ(copiedGem->gems, 12);
  EXPECT_FLOAT_EQ(copiedGem->weight, 0.5f);
  EXPECT_EQ(copy.processes[1], nullptr);
}

TEST(FieldCopyTest, RegistryCopiesAssetAsRuntimeCopy) {
  RegisterTestTypes(engine::TypeRegistry::Global());
  WorldSettings world;
  world.SetName("W");
  world.index = 3;
  auto copy = engine::TypeRegistry::Global().CloneAsset(world);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "W");
  EXPECT_NE(copy->GetInstanceID(), world.GetInstanceID());
  EXPECT_EQ(static_cast<WorldSettings*>(copy.get())->index, 3);
}

TEST(FieldCopyTest, InstantiateCopiesRegisteredComponentsThroughFields) {
  engine::HeadlessEngine engine;
  engine::LogCapture log;
  RegisterTestTypes(engine::TypeRegistry::Global());
  engine::Ref<WorldSettings> outside;
  WorldSettings world;
  outside = &world;

  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform(), false);
  // Built by the registry (as scene files do), so no copy constructor is captured.
  auto made = engine::TypeRegistry::Global().Find("Mover")->create();
  // The registry hands over an owning base pointer. Ownership is released and taken up again as a
  // Component, a cast that holds only because Mover is a component type.
  std::unique_ptr<engine::Component> component(static_cast<engine::Component*>(made.release()));
  auto* mover = static_cast<Mover*>(root->AddComponent(std::move(component)));
  auto* spinner = child->AddComponent<Spinner>();
  mover->speed = 2.0f;
  mover->path = {{1, 2}};
  mover->process = std::make_unique<LetterProcess>();
  static_cast<LetterProcess*>(mover->process.get())->letters = "AB";
  mover->spinner = spinner;
  mover->follow = child;
  mover->partner = mover;
  mover->world = outside;
  // Awake still runs once on the disabled copy, as the awakeCount check at the end shows.
  mover->SetEnabled(false);

  GameObject* copy = engine::Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Mover>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->enabled());
  EXPECT_FLOAT_EQ(copied->speed, 2.0f);
  EXPECT_EQ(copied->path, mover->path);
  ASSERT_NE(copied->process, nullptr);
  EXPECT_NE(copied->process.get(), mover->process.get());
  EXPECT_EQ(static_cast<LetterProcess*>(copied->process.get())->letters, "AB");
  // Both trees have the same shape, so the copy's first child is the counterpart of the original
  // child. References inside the tree must lead there.
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copied->spinner.Get(), copiedChild->GetComponent<Spinner>());
  EXPECT_EQ(copied->follow.Get(), copiedChild);
  EXPECT_EQ(copied->partner.Get(), copied);
  EXPECT_EQ(copied->world.Get(), &world);  // outside the tree: kept
  EXPECT_EQ(copied->awakeCount, 1);        // fields copied, run-time counters fresh
}

}  // namespace
}  // namespace assettest
