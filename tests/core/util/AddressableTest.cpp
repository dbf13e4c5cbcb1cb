/*
 * Checks when Addressable and AddressableGO run their callbacks, when they release handles, and
 * that AddressableCounter returns to zero however a load ends. The fixture fills an asset database
 * with a Backdrop and a prefab and makes it current through a scope. A directly set asset is
 * served inside the call, while a load by address finishes only as frames are stepped, so tests
 * look at the state before and after FinishLoads. The counter is static and therefore reset around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/Addressable.h"
#include "core/util/AddressableCounter.h"
#include "core/util/AddressableGO.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace addressabletest {
namespace {

using engine::GameObject;
using ZK::Addressable;
using ZK::AddressableCounter;

class Backdrop : public engine::Asset {
 public:
  template <class V>
  void Fields(V&) {}
};

class PopupView : public engine::Component {
 public:
  int level = 0;
  template <class V>
  void Fields(V& v) {
    v("level", level);
  }
};

class AddressableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddressableCounter::ResetCounter();
    // Registered before LoadTexts, because the prefab text names the component by this string.
    engine::TypeRegistry::Global().RegisterComponent<PopupView>("AddressableTestPopupView");
    auto backdrop = std::make_unique<Backdrop>();
    backdrop->SetName("worlds/Forest");
    // The database takes ownership; forest_ only borrows the pointer and serves for identity
    // checks.
    forest_ = static_cast<Backdrop*>(db_.Add(std::move(backdrop)));
    ASSERT_NE(forest_, nullptr);
    // The path loses its root folder and extension to form the address: assets/ui/Popup.json is
    // loaded as ui/Popup.
    ASSERT_TRUE(db_.LoadTexts({{"assets/ui/Popup.json",
                                R"({"type": "Prefab", "root": {"name": "Popup",
                                        "components": [{"type": "AddressableTestPopupView", "level": 3}]}})"}},
                              "assets"))
        << db_.errors().front();
  }
  void TearDown() override { AddressableCounter::ResetCounter(); }

  // Runs frames until the loads started so far have finished.
  void FinishLoads() { engine_.StepFrames(2); }

  engine::HeadlessEngine engine_;
  engine::LogCapture log_;
  engine::AssetDatabase db_;
  // Holds a reference to db_, so it must stay declared after it; members are destroyed in reverse
  // order, which ends the scope first.
  ZK::ScopedAddressableDatabase scope_{db_};
  Backdrop* forest_ = nullptr;
};

TEST_F(AddressableTest, DirectAssetIsHandedOverBeforeLoadReturns) {
  Addressable<Backdrop> direct;
  direct.asset = forest_;
  EXPECT_FALSE(direct.IsMadeAddressable());
  Backdrop* got = nullptr;
  // No frame is stepped in this test, so got can be set only if the callback runs inside Load
  // itself.
  direct.Load([&got](Backdrop* b) { got = b; });
  EXPECT_EQ(got, forest_);

  got = nullptr;
  AddressableCounter::LoadAddressable<Backdrop>(direct, [&got](Backdrop* b) { got = b; });
  EXPECT_EQ(got, forest_);
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  EXPECT_TRUE(AddressableCounter::NoAddressableLoading());
  direct.Unload();  // never loaded by address: nothing to release
  EXPECT_EQ(direct.heldHandleCount(), 0);
}

TEST_F(AddressableTest, LoadsBeforeCompletionAreServedOnceInOrderAndBothHandlesKept) {
  // Both loads start before a frame runs, so both callbacks wait and the counter stands at 2. Each
  // load takes a handle of its own, although they share one address, and a single Unload releases
  // both. The copy in latest becomes invalid too, which shows that the release reaches the
  // handle's shared state.
  Addressable<Backdrop> byAddress;
  byAddress.reference = "worlds/Forest";
  std::vector<std::string> calls;
  AddressableCounter::LoadAddressable<Backdrop>(byAddress, [&calls](Backdrop*) { calls.push_back("first"); });
  AddressableCounter::LoadAddressable<Backdrop>(byAddress, [&calls](Backdrop*) { calls.push_back("second"); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(AddressableCounter::LoadCounter(), 2);
  EXPECT_FALSE(AddressableCounter::NoAddressableLoading());

  FinishLoads();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  EXPECT_EQ(byAddress.loadedHandle().result(), forest_);
  EXPECT_EQ(byAddress.heldHandleCount(), 2);
  const auto latest = byAddress.loadedHandle();

  byAddress.Unload();
  EXPECT_EQ(byAddress.heldHandleCount(), 0);
  EXPECT_FALSE(latest.IsValid());
}

TEST_F(AddressableTest, CallbackOfADestroyedOwnerIsSkipped) {
  Addressable<Backdrop> byAddress;
  byAddress.reference = "worlds/Forest";
  GameObject* owner = GameObject::Create("Owner");
  GameObject* keeper = GameObject::Create("Keeper");
  int ownerCalls = 0, keeperCalls = 0;
  byAddress.Load({owner, [&ownerCalls](Backdrop*) { ++ownerCalls; }});
  byAddress.Load({keeper, [&keeperCalls](Backdrop*) { ++keeperCalls; }});
  // The owner now has two of the three callbacks, one plain and one counted. Destroying it before
  // the frames run must silence both, yet the counted load still has to bring the counter back to
  // zero.
  AddressableCounter::LoadAddressable<Backdrop>(
      byAddress, [&ownerCalls](Backdrop*) { ++ownerCalls; }, owner);
  engine::Object::DestroyImmediate(owner);
  FinishLoads();
  EXPECT_EQ(ownerCalls, 0);
  EXPECT_EQ(keeperCalls, 1);
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
}

// However a counted load ends, the count comes back, so the scene switcher
// never waits for ever.
TEST_F(AddressableTest, CountedLoadsThatCannotServeStillFinish) {
  Addressable<Backdrop> missing;
  missing.reference = "worlds/Nowhere";
  int calls = 0;
  AddressableCounter::LoadAddressable<Backdrop>(missing, [&calls](Backdrop*) { ++calls; });
  EXPECT_EQ(AddressableCounter::LoadCounter(), 1);
  FinishLoads();
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  EXPECT_TRUE(log_.Contains("A counted addressable load failed"));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(missing.queuedCallbackCount(), 1);  // kept for a later successful load

  log_.Clear();
  // With neither an asset nor a reference the load fails inside the call, so the counter is back
  // at zero without any frame.
  Addressable<Backdrop> unset;
  AddressableCounter::LoadAddressable<Backdrop>(unset, [&calls](Backdrop*) { ++calls; });
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  EXPECT_TRUE(log_.Contains("An addressable component has not been setup correctly."));
  EXPECT_TRUE(log_.Contains("A counted addressable load failed"));

  Addressable<Backdrop> released;
  released.reference = "worlds/Forest";
  AddressableCounter::LoadAddressable<Backdrop>(released, [&calls](Backdrop*) { ++calls; });
  // Unload during the load gives the count back at once. The frames stepped afterwards must
  // neither run the callback nor lower the counter a second time.
  released.Unload();
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  FinishLoads();
  EXPECT_EQ(calls, 0);

  {
    // Leaving the scope destroys the Addressable while its load is still open, and the destructor
    // must give the count back as Unload does.
    Addressable<Backdrop> dropped;
    dropped.reference = "worlds/Forest";
    AddressableCounter::LoadAddressable<Backdrop>(dropped, [&calls](Backdrop*) { ++calls; });
    EXPECT_EQ(AddressableCounter::LoadCounter(), 1);
  }
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
  FinishLoads();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AddressableCounter::LoadCounter(), 0);
}

TEST_F(AddressableTest, QueuedCallbacksWaitForTheNextSuccessfulLoad) {
  Addressable<Backdrop> flaky;
  flaky.reference = "worlds/Later";
  int calls = 0;
  // The address does not exist yet, so this load fails but its callback stays queued.
  flaky.Load([&calls](Backdrop*) { ++calls; });
  FinishLoads();
  EXPECT_EQ(calls, 0);

  auto later = std::make_unique<Backdrop>();
  later->SetName("worlds/Later");
  db_.Add(std::move(later));
  // The different weights tell the callbacks apart: 1 from the queued one plus 10 from this one
  // gives 11, so each ran exactly once.
  flaky.Load([&calls](Backdrop*) { calls += 10; });
  FinishLoads();
  EXPECT_EQ(calls, 11);
}

TEST_F(AddressableTest, ObjectTemplateByAddressGivesItsComponent) {
  ZK::AddressableGO<PopupView> popup;
  popup.goReference = "ui/Popup";
  PopupView* got = nullptr;
  // The component handed over sits on the template itself, not on an instance made from it.
  popup.Load([&got](PopupView* view) { got = view; });
  popup.Load([](PopupView*) {});
  FinishLoads();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->level, 3);
  EXPECT_TRUE(got->gameObject()->isTemplate());
  EXPECT_EQ(popup.ActiveReferences(), 2);

  // Each Unload gives one served callback back; the last releases.
  popup.Unload();
  EXPECT_EQ(popup.ActiveReferences(), 1);
  EXPECT_EQ(popup.heldHandleCount(), 2);
  // The first Unload only lowered the count from 2 to 1 and kept both handles. This one reaches
  // zero and releases the two together.
  popup.Unload();
  EXPECT_EQ(popup.ActiveReferences(), 0);
  EXPECT_EQ(popup.heldHandleCount(), 0);
}

}  // namespace
}  // namespace addressabletest
