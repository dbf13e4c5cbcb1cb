/*
 * Exercises the scene helpers for visibility, parenting, instantiation, child destruction,
 * component lookup and 2D rotation on live objects in a headless engine. The fixture gives each
 * test its own engine, and frames advance only where a test calls StepFrame. Starting transforms
 * and layers are often set to unusual values so that a reset or an override shows up in the
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/ObjectExtensions.h"
#include "core/util/SceneGraphExtensions.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace scenegraphtest {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace UE = ZK::UtilityExtensions;

// Notes when its object is hidden.
class HideProbe : public engine::Component {
 public:
  // Shared by all probes and not tied to an engine, so a test must clear it before relying on its
  // contents.
  static inline std::vector<std::string> hidden;
  // Runs while the object still exists, so its name can be read; the list therefore shows the
  // order in which objects were disabled.
  void OnDisable() override { hidden.push_back(gameObject()->name()); }
};

// Carries no behaviour; it gives the tests a component to pass where the helpers accept one in
// place of a GameObject.
class Marker : public engine::Component {};

class SceneGraphExtensionsTest : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine_;
};

TEST_F(SceneGraphExtensionsTest, ShowHideAndVisibility) {
  GameObject* parent = GameObject::Create("Parent");
  auto* marker = GameObject::Create("Child")->AddComponent<Marker>();
  marker->transform()->SetParent(parent->transform());

  UE::Hide(parent);
  // Hiding the parent leaves the child's own flag set, so the local check stays true while the
  // check through the hierarchy turns false.
  EXPECT_TRUE(UE::IsVisibleLocal(marker));
  EXPECT_FALSE(UE::IsVisible(marker));
  UE::Show(parent);
  EXPECT_TRUE(UE::IsVisible(marker));
  UE::Hide(marker);
  EXPECT_FALSE(UE::IsVisibleLocal(marker));
  UE::Show(marker, true);
  EXPECT_TRUE(UE::IsVisibleLocal(marker));
  ZK::ObjectExtensions::SetActive(marker, false);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  // Null must be accepted quietly by Show and count as not visible.
  UE::Show(static_cast<GameObject*>(nullptr));
  EXPECT_FALSE(UE::IsVisible(nullptr));
}

TEST_F(SceneGraphExtensionsTest, SetParentResetsTheLocalTransformAndSetsOnlyItsOwnLayer) {
  GameObject* parent = GameObject::Create("Parent");
  // The parent is moved and turned so that local and world values differ. Keeping the world
  // position of the child would leave a non-zero local position and fail the checks below.
  parent->transform()->SetPosition({10, 5, 0});
  parent->transform()->SetAngle(30);
  GameObject* moved = GameObject::Create("Moved");
  moved->transform()->SetPosition({-3, 2, 1});
  moved->transform()->SetAngle(45);
  moved->transform()->SetLocalScale({2, 2, 2});
  GameObject* grandchild = GameObject::Create("Grandchild");
  grandchild->transform()->SetParent(moved->transform());

  UE::SetParent(moved, parent->transform(), 5);
  EXPECT_EQ(moved->transform()->parent(), parent->transform());
  EXPECT_EQ(moved->layer(), 5);
  // The layer is set on the moved object alone; its child keeps layer 0.
  EXPECT_EQ(grandchild->layer(), 0);
  EXPECT_EQ(moved->transform()->localPosition(), Vector3::zero());
  EXPECT_FLOAT_EQ(moved->transform()->localAngle(), 0.0f);
  EXPECT_EQ(moved->transform()->localScale(), Vector3::one());

  // The parent is already the same here, yet the new layer and local offset must still be applied.
  UE::SetParent(moved->transform(), parent->transform(), 2, Vector3{1, 2, 0});
  EXPECT_EQ(moved->transform()->localPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(moved->layer(), 2);
}

TEST_F(SceneGraphExtensionsTest, InstantiateUnderAParent) {
  GameObject* original = GameObject::CreateTemplate("Coin");
  auto* marker = original->AddComponent<Marker>();
  // A non-zero position on the template shows whether the copy takes it over: the copies below end
  // at the given offset, or at zero when none is given.
  original->transform()->SetLocalPosition({4, 4, 0});
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->SetLayer(7);
  auto* anchorMarker = anchor->AddComponent<Marker>();

  GameObject* copy = UE::Instantiate(*original, anchor->transform(), 3, Vector3{0, 1, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), anchor->transform());
  EXPECT_EQ(copy->layer(), 3);
  EXPECT_EQ(copy->transform()->localPosition(), (Vector3{0, 1, 0}));

  Marker* typed = nullptr;
  // The copy comes back through the last argument as the matching component on the new object, not
  // the one on the template.
  UE::Instantiate(*marker, anchor->transform(), 4, typed);
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed, marker);
  EXPECT_EQ(typed->gameObject()->layer(), 4);
  EXPECT_EQ(typed->transform()->localPosition(), Vector3::zero());

  // Neither parent nor layer is passed: both come from the object that holds anchorMarker, hence
  // layer 7.
  Marker* smart = UE::InstantiateSmart(*marker, anchorMarker);
  ASSERT_NE(smart, nullptr);
  EXPECT_EQ(smart->transform()->parent(), anchor->transform());
  EXPECT_EQ(smart->gameObject()->layer(), 7);
}

TEST_F(SceneGraphExtensionsTest, DestroyChildrenHidesAndDestroysTheLastChildFirst) {
  HideProbe::hidden.clear();
  auto* owner = GameObject::Create("Owner")->AddComponent<Marker>();
  for (const char* name : {"one", "two", "three"}) {
    GameObject* child = GameObject::Create(name);
    child->AddComponent<HideProbe>();
    child->transform()->SetParent(owner->transform());
  }
  UE::DestroyChildren(owner);
  // Checked before any frame has run, so hiding happens inside the call itself, from the last
  // child to the first.
  EXPECT_EQ(HideProbe::hidden, (std::vector<std::string>{"three", "two", "one"}));
  EXPECT_EQ(owner->transform()->childCount(), 3);  // gone at the end of the frame
  engine_.StepFrame();
  EXPECT_EQ(owner->transform()->childCount(), 0);

  GameObject* child = GameObject::Create("now");
  child->transform()->SetParent(owner->transform());
  // With true the child is gone on return, without a StepFrame.
  UE::DestroyChildren(owner, true);
  EXPECT_EQ(owner->transform()->childCount(), 0);

  engine::LogCapture log;
  // A null owner is reported in the log and must not crash.
  UE::DestroyChildren(static_cast<Marker*>(nullptr));
  EXPECT_TRUE(log.Contains("Behaviour null, cannot release children"));
}

TEST_F(SceneGraphExtensionsTest, ComponentLookups) {
  GameObject* go = GameObject::Create("Holder");
  auto* made = UE::GetOrCreateComponent<Marker>(go);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(UE::GetOrCreateComponent<Marker>(go), made);

  // Works as a cache for the lookup. With false and no component it stays empty; with true the
  // component is created and stored, and the next call returns the same one, so the object ends up
  // with a single HideProbe.
  engine::Ref<HideProbe> check;
  EXPECT_EQ(UE::GetComponentSmart(go, check, false), nullptr);
  EXPECT_FALSE(check);
  HideProbe* probe = UE::GetComponentSmart(made, check, true);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(check.Get(), probe);
  EXPECT_EQ(UE::GetComponentSmart(go, check, true), probe);
  EXPECT_EQ(go->GetComponents<HideProbe>().size(), 1u);

  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  GameObject* deep = GameObject::Create("deep");
  for (GameObject* child : {a, b, c}) child->transform()->SetParent(go->transform());
  deep->transform()->SetParent(a->transform());
  auto* markC = c->AddComponent<Marker>();
  auto* markA = a->AddComponent<Marker>();
  deep->AddComponent<Marker>();
  // Results follow child order, not the order of adding: c got its Marker first but comes after a.
  // The Marker on deep is a grandchild and is left out, and b has none to give.
  EXPECT_EQ(UE::GetComponentsInImmediateChildren<Marker>(go->transform()), (std::vector<Marker*>{markA, markC}));
}

TEST_F(SceneGraphExtensionsTest, LookAt2DTurnsTheUpAxisToTheTarget) {
  GameObject* go = GameObject::Create("Turret");
  go->transform()->SetPosition({1, 1, 0});
  // From (1, 1) the target lies at (0, 4) in the plane, so up becomes (0, 1); the target's z of 9
  // must not tilt the result.
  UE::LookAt2D(go->transform(), {1, 5, 9});
  EXPECT_NEAR(go->transform()->up().x, 0.0f, 1e-5f);
  EXPECT_NEAR(go->transform()->up().y, 1.0f, 1e-5f);
  // The offset is now (-3, 0), which turns up to (-1, 0).
  UE::LookAt2D(go->transform(), {-2, 1, 0});
  EXPECT_NEAR(go->transform()->up().x, -1.0f, 1e-5f);
  EXPECT_NEAR(go->transform()->up().y, 0.0f, 1e-5f);
  UE::LookAt2D(go->transform(), {1, 1, 0});  // on the spot: unchanged
  EXPECT_NEAR(go->transform()->up().x, -1.0f, 1e-5f);
}

TEST_F(SceneGraphExtensionsTest, ResetTransformWithValues) {
  GameObject* go = GameObject::Create("Thing");
  UE::ResetTransform(go->transform(), {1, 2, 3}, engine::Quaternion::EulerZ(90), {2, 2, 2});
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(go->transform()->localAngle(), 90.0f, 1e-4f);
  // Without values the call goes back to the defaults, undoing the 90 degree turn and the scale of
  // 2 set above.
  UE::ResetTransform(go->transform());
  EXPECT_EQ(go->transform()->localScale(), Vector3::one());
  EXPECT_NEAR(go->transform()->localAngle(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace scenegraphtest
