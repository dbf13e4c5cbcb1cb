/*
 * Loads a prefab with two handler components from JSON text and checks which events their methods
 * raise, in what order and with what values. Set-up instantiates the prefab and connects lambdas
 * that write to a journal; the tests then call the handlers directly. They step no frames, so the
 * events have to arrive during the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RegisterCoreTypes.h"
#include "core/events/BooleanEventHandler.h"
#include "core/events/PostionEventHandler.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"

namespace ZK {
namespace {

// Both handlers as a scene file gives them, read through the core's type
// registration; the test listens to their events in a journal.
class EventHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the load, which needs the component types named in the text.
    RegisterCoreTypes(types_);
    ASSERT_TRUE(db_.LoadTexts({{"assets/prefabs/Star.json", R"({
      "type": "Prefab",
      "root": { "name": "Star", "components": [
        {"type": "BooleanEventHandler"},
        {"type": "PostionEventHandler", "offset": [1, 2, 3]} ] } })"}},
                              "assets"))
        << db_.FailureLine();
    engine::GameObject* star = engine::Instantiate(*db_.Get<engine::Prefab>("Star")->root());
    toggle_ = star->GetComponent<BooleanEventHandler>();
    place_ = star->GetComponent<PostionEventHandler>();
    ASSERT_NE(toggle_, nullptr);
    ASSERT_NE(place_, nullptr);
    toggle_->onTrue.Connect([this] { journal_ += "on "; });
    toggle_->onFalse.Connect([this] { journal_ += "off "; });
    place_->onPosition.Connect([this](engine::Vector3 p) {
      journal_ +=
          "at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," + std::to_string(int(p.z)) + " ";
    });
    place_->onInt.Connect([this](int amount) { journal_ += "amount " + std::to_string(amount) + " "; });
  }

  engine::HeadlessEngine engine_;
  // Declared before db_, which is constructed from it; members are destroyed in reverse order, so
  // the registry outlives the database.
  engine::TypeRegistry types_;
  engine::AssetDatabase db_{types_};
  BooleanEventHandler* toggle_ = nullptr;
  PostionEventHandler* place_ = nullptr;
  std::string journal_;
};

TEST_F(EventHandlersTest, BooleanHandlerRaisesOnlyTheEventOfTheValue) {
  toggle_->Handle(false);
  EXPECT_EQ(journal_, "off ");
  journal_.clear();
  toggle_->Handle(true);
  EXPECT_EQ(journal_, "on ");
  journal_.clear();
  toggle_->OnFalse();
  toggle_->OnTrue();
  EXPECT_EQ(journal_, "off on ");
}

TEST_F(EventHandlersTest, PositionHandlerAddsTheConfiguredOffsetThenGivesTheAmount) {
  // The offset is added per axis: 10 + 1, -2 + 2 and 0 + 3 give 11, 0, 3. The amount follows
  // unchanged in a second event.
  place_->SetPosition(ScorePosition{engine::Vector3(10, -2, 0), 250});
  EXPECT_EQ(journal_, "at 11,0,3 amount 250 ");
  journal_.clear();
  // A bare vector carries no amount, so just the position event is raised, and the zero input
  // leaves the offset itself.
  place_->SetPosition(engine::Vector3(0, 0, 0));
  EXPECT_EQ(journal_, "at 1,2,3 ");
}

}  // namespace
}  // namespace ZK
