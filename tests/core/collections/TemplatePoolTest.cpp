/*
 * Checks a pool that copies a template object, hands the copies out and queues them when they come
 * back. Activate takes the oldest queued item unless told to make a new one, and Deactivate and
 * ClearActive fill the queue. The tests tell items apart by the running number in their names, and
 * use refs where an item may be destroyed, since a raw pointer would not show that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collections/TemplatePool.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace pooltest {
namespace {

using engine::GameObject;

class ChunkItem : public engine::Component {};

class ChunkPool : public ZK::TemplatePool<ChunkItem> {
 public:
  // Moves the counter close to its end, so the wrap can be tested without making billions of
  // items.
  void SetLastId(std::int32_t id) { idCount = id; }
};

class TemplatePoolTest : public ::testing::Test {
 protected:
  // The template and the parent setting are in place before Initialize is called.
  void SetUp() override {
    GameObject* chunk = GameObject::CreateTemplate("Chunk");
    chunk->AddComponent<ChunkItem>();
    pool_ = GameObject::Create("Pool")->AddComponent<ChunkPool>();
    pool_->template_ = chunk->GetComponent<ChunkItem>();
    pool_->useTransformAsParent = true;
    pool_->Initialize();
  }

  // Null gives "(none)", so a failed Activate shows as a wrong name instead of a crash.
  static std::string NameOf(const ChunkItem* item) { return item ? item->gameObject()->name() : "(none)"; }

  engine::HeadlessEngine engine_;
  ChunkPool* pool_ = nullptr;
};

TEST_F(TemplatePoolTest, NamesNewInstancesAndReusesTheOldestQueued) {
  ChunkItem* first = pool_->Activate(false);
  ChunkItem* second = pool_->Activate(false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first, second);
  EXPECT_EQ(NameOf(first), "Chunk 0");
  EXPECT_EQ(NameOf(second), "Chunk 1");
  EXPECT_EQ(first->transform()->parent(), pool_->transform());
  EXPECT_EQ(pool_->ActiveCount(), 2);
  EXPECT_EQ(pool_->LastSpawnedID(), 1);

  pool_->Deactivate(first, true);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(pool_->ActiveCount(), 1);
  // A reused item keeps its name and uses up no number: the next new one below is "Chunk 2".
  ChunkItem* again = pool_->Activate(false);
  EXPECT_EQ(again, first);
  // Handing out never shows the item.
  EXPECT_FALSE(again->gameObject()->activeSelf());

  // The second argument decides whether the object is switched off; the item is queued either way.
  pool_->Deactivate(second, false);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  // True asks for a new item even though one is queued, so the queue still holds second.
  ChunkItem* third = pool_->Activate(true);
  EXPECT_NE(third, second);
  EXPECT_EQ(NameOf(third), "Chunk 2");
  EXPECT_EQ(pool_->InactiveCount(), 1);
}

TEST_F(TemplatePoolTest, DeactivateOnlyQueuesItemsItHandedOut) {
  ChunkItem* item = pool_->Activate(false);
  pool_->Deactivate(item, true);
  // The item is no longer handed out, so it is not queued twice. Two entries would give one item
  // to two callers.
  pool_->Deactivate(item, true);
  EXPECT_EQ(pool_->InactiveCount(), 1);

  ChunkItem* stranger = GameObject::Create("Stranger")->AddComponent<ChunkItem>();
  // An item the pool never handed out is switched off but not queued.
  pool_->Deactivate(stranger, true);
  EXPECT_FALSE(stranger->gameObject()->activeSelf());
  EXPECT_EQ(pool_->InactiveCount(), 1);
  pool_->Deactivate(nullptr, true);
}

TEST_F(TemplatePoolTest, ClearActiveQueuesInHandOutOrder) {
  ChunkItem* a = pool_->Activate(false);
  ChunkItem* b = pool_->Activate(false);
  ChunkItem* c = pool_->Activate(false);
  pool_->ClearActive();
  EXPECT_EQ(pool_->ActiveCount(), 0);
  EXPECT_EQ(pool_->InactiveCount(), 3);
  for (ChunkItem* item : {a, b, c}) EXPECT_FALSE(item->gameObject()->activeSelf());
  // The queue is first in, first out, so reuse follows the order of handing out.
  EXPECT_EQ(pool_->Activate(false), a);
  EXPECT_EQ(pool_->Activate(false), b);
}

TEST_F(TemplatePoolTest, DestroyInactiveKeepsItemsHandedOut) {
  ChunkItem* kept = pool_->Activate(false);
  ChunkItem* dropped = pool_->Activate(false);
  engine::Ref<ChunkItem> keptRef(kept), droppedRef(dropped);
  pool_->Deactivate(dropped, true);
  pool_->DestroyInactive();
  // A frame is stepped before the refs are read, so the check also holds if destruction waits for
  // the end of the frame.
  engine_.StepFrame();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_EQ(pool_->ActiveCount(), 1);
  EXPECT_EQ(pool_->InactiveCount(), 0);
  // The queue is empty, so a new item must be made; the one in use is not given out again.
  EXPECT_NE(pool_->Activate(false), kept);
}

TEST_F(TemplatePoolTest, ItemDestroyedBehindThePoolsBackIsNotHandedOut) {
  ChunkItem* item = pool_->Activate(false);
  engine::Ref<ChunkItem> ref(item);
  pool_->Deactivate(item, true);
  engine::Object::Destroy(item->gameObject());
  engine_.StepFrame();
  ASSERT_FALSE(ref);
  ChunkItem* fresh = pool_->Activate(false);
  ASSERT_NE(fresh, nullptr);
  // The destroyed item's number 0 is not given back, so the new one gets 1.
  EXPECT_EQ(NameOf(fresh), "Chunk 1");
}

TEST_F(TemplatePoolTest, IdsWrapToZeroAfterTheLastOne) {
  // The next number is 2147483646. The one after would be 2147483647, the largest 32-bit value,
  // but the counter goes to 0 instead.
  pool_->SetLastId(2147483645);
  EXPECT_EQ(NameOf(pool_->Activate(true)), "Chunk 2147483646");
  EXPECT_EQ(NameOf(pool_->Activate(true)), "Chunk 0");
  EXPECT_EQ(pool_->LastSpawnedID(), 0);
  EXPECT_EQ(NameOf(pool_->Activate(true)), "Chunk 1");
}

TEST_F(TemplatePoolTest, WithoutTemplateNothingIsMade) {
  engine::LogCapture log;
  ChunkPool* empty = GameObject::Create("EmptyPool")->AddComponent<ChunkPool>();
  EXPECT_EQ(empty->Activate(false), nullptr);
  EXPECT_EQ(empty->ActiveCount(), 0);
  EXPECT_TRUE(log.Contains("has no template"));
}

// The item and its pool name each other. This declaration is enough for the static pointer, while
// OnDisable, which calls into the pool, is defined after the pool's class.
class ReturningPool;

// Gives itself back to its pool whenever its object is switched off.
class ReturningItem : public engine::Component {
 public:
  // While this is null, OnDisable does nothing.
  static inline ReturningPool* pool = nullptr;
  void OnDisable() override;
};

class ReturningPool : public ZK::TemplatePool<ReturningItem> {};

void ReturningItem::OnDisable() {
  if (pool != nullptr) pool->Deactivate(this, false);
}

TEST(TemplatePoolReturningItemTest, ClearActiveQueuesItemsThatGiveThemselvesBackOnce) {
  engine::HeadlessEngine engine;
  GameObject* chunk = GameObject::CreateTemplate("Chunk");
  chunk->AddComponent<ReturningItem>();
  auto* pool = GameObject::Create("Pool")->AddComponent<ReturningPool>();
  pool->template_ = chunk->GetComponent<ReturningItem>();
  pool->Initialize();
  ReturningItem::pool = pool;

  std::vector<ReturningItem*> items;
  for (int i = 0; i < 5; ++i) items.push_back(pool->Activate(false));
  // Switching an item off calls Deactivate from within ClearActive. Each item must still be queued
  // once and in order: 5 items give 5 entries, not 10.
  pool->ClearActive();
  EXPECT_EQ(pool->ActiveCount(), 0);
  EXPECT_EQ(pool->InactiveCount(), 5);
  for (ReturningItem* expected : items) EXPECT_EQ(pool->Activate(false), expected);
  EXPECT_EQ(pool->InactiveCount(), 0);
  // Cleared before the engine goes at the end of the test, so an OnDisable during teardown does
  // not reach for the pool.
  ReturningItem::pool = nullptr;
}

}  // namespace
}  // namespace pooltest
