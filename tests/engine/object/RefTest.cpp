/*
 * Checks that Ref handles follow their target's lifetime: they read empty once it is destroyed,
 * whether at the end of a frame, immediately or by an engine reset. The other tests cover
 * comparison, conversion between component types and the identity of a copied component.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;

namespace {

struct Marker : Component {
  int value = 0;
};
struct Other : Component {};

class RefTest : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(RefTest, ReadsEmptyOnceTargetIsDestroyedAtEndOfFrame) {
  GameObject* go = GameObject::Create("Target");
  Marker* m = go->AddComponent<Marker>();
  Ref<GameObject> goRef(go);
  Ref<Marker> markerRef(m);
  // A handle to a derived type converts to one for its base and must empty along with it.
  Ref<Component> baseRef = markerRef;

  Object::Destroy(go);
  // Still there for the rest of the frame.
  EXPECT_TRUE(goRef);
  // The pending flag tells a doomed object from a live one while handles still resolve.
  EXPECT_TRUE(go->IsDestroyPending());
  engine_.StepFrame();

  EXPECT_FALSE(goRef);
  EXPECT_EQ(goRef.Get(), nullptr);
  EXPECT_FALSE(markerRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(markerRef == nullptr);
}

TEST_F(RefTest, DestroyImmediateEmptiesAtOnce) {
  GameObject* go = GameObject::Create("Target");
  Ref<Marker> r(go->AddComponent<Marker>());
  // Removes just the component; its object stays usable, as the next lookup shows.
  Object::DestroyImmediate(r.Get());
  EXPECT_FALSE(r);
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  Object::DestroyImmediate(go);
  Ref<GameObject> dead(nullptr);
  EXPECT_FALSE(dead);
}

TEST_F(RefTest, EqualityFollowsTheTarget) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Marker* ma = a->AddComponent<Marker>();
  Ref<GameObject> a1(a), a2(a), b1(b);
  EXPECT_TRUE(a1 == a2);
  EXPECT_FALSE(a1 == b1);
  EXPECT_TRUE(a1 == a);
  Ref<Component> asBase(ma);
  EXPECT_TRUE(asBase == Ref<Marker>(ma));
  EXPECT_EQ(asBase.As<Marker>().Get(), ma);
  // A conversion to the wrong type gives an empty handle instead of a mistyped pointer.
  EXPECT_FALSE(asBase.As<Other>());
  Ref<GameObject> empty;
  EXPECT_TRUE(empty == nullptr);

  // The two handles differed while their targets lived, so comparison must depend on liveness and
  // not on a stored address.
  Object::DestroyImmediate(a);
  Object::DestroyImmediate(b);
  // Handles to destroyed objects all read as null.
  EXPECT_TRUE(a1 == b1);
  EXPECT_TRUE(a1 == empty);
}

TEST_F(RefTest, CopiedObjectGetsItsOwnIdentity) {
  GameObject* go = GameObject::Create("A");
  Marker* m = go->AddComponent<Marker>();
  m->value = 7;
  // The copy carries over the value but takes a new ID and control block, so handles to the
  // original do not refer to it. It belongs to no object.
  Marker copy(*m);
  EXPECT_EQ(copy.value, 7);
  EXPECT_NE(copy.GetInstanceID(), m->GetInstanceID());
  EXPECT_NE(copy.control(), m->control());
  EXPECT_EQ(copy.gameObject(), nullptr);
}

TEST_F(RefTest, EngineResetEmptiesEveryHandle) {
  Ref<GameObject> r(GameObject::Create("Survivor?"));
  // The reset runs while the fixture's engine still exists, so the handle must empty without
  // waiting for that engine's destructor.
  engine::Engine::Reset();
  EXPECT_FALSE(r);
}
