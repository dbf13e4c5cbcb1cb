/*
 * Pins down the rules of road chunks and their parts on small templates built in code, without the
 * chunk assets. The fixtures supply a chunk world, and for bonus rides also a run state and a
 * collection that mixes chunks from several worlds. Most expected numbers follow from a rounding
 * rule, a half-open range or a cooldown, so a change to one of those rules shows up here as a
 * wrong count.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/track/BonusRideChunkCollection.h"
#include "gameplay/track/ChunkDistanceModifier.h"
#include "gameplay/track/ChunkIDHelper.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/track/DynamicChunkElement.h"
#include "gameplay/track/FeedbackTrigger.h"

namespace flipride {
namespace {

// GoogleTest builds a new fixture for each test, so templates and collections made in one test are
// not seen by the next.
class ChunkTest : public ::testing::Test {
 protected:
  chunktest::ChunkWorld world;
};

// The full ID joins name and difficulty with a tab, while the short one is the name alone. A null
// chunk gives the text "None", so callers need no check of their own.
TEST_F(ChunkTest, IdsNameTheChunkAndItsDifficulty) {
  TrovikChunk* chunk = world.Template({"Hill", ChunkType::Normal, 12});
  EXPECT_EQ(chunk->ID(), "Hill\tD12");
  EXPECT_EQ(chunk->ShortID(), "Hill");
  EXPECT_EQ(ChunkIDHelper::GetChunkIDorNone(chunk), "Hill\tD12");
  EXPECT_EQ(ChunkIDHelper::GetChunkIDorNone(nullptr), "None");
  EXPECT_EQ(ChunkIDHelper::CurrentIDDorNone(nullptr), "None");
}

TEST_F(ChunkTest, MarkersThatAreNotLevelOrMissingAreAnAuthoringFault) {
  TrovikChunk* chunk = world.Template({"Flat"});
  // The baseline: a default template has level markers. Without this check, the two faults below
  // could pass for the wrong reason.
  EXPECT_FALSE(chunk->IsHeightInvalid());
  chunk->chunkEnd->SetLocalPosition(engine::Vector3(7.0f, 2.5f, 0.0f));
  EXPECT_TRUE(chunk->IsHeightInvalid());
  // A missing marker has to be reported as invalid too, not dereferenced.
  chunk->chunkEnd = nullptr;
  EXPECT_TRUE(chunk->IsHeightInvalid());
}

TEST_F(ChunkTest, OnlyChunksWithSpawnersArePickedForGems) {
  engine::SeededRandom generator(7);
  ChunkCollection& without = world.Collection({world.Template({"A"}), world.Template({"B"})});
  EXPECT_EQ(without.GetRandomChunkWithSpawners(ChunkType::Normal, generator), nullptr);
  TrovikChunk* gems = world.Template({"G", ChunkType::Normal, 1, 10.0f, true});
  ChunkCollection& mixed = world.Collection({world.Template({"A2"}), gems, world.Template({"B2"})});
  // One draw could hit the right chunk by luck. If spawners were ignored and the three chunks were
  // equally likely, ten hits in a row would have a chance of about 1 in 59,000.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(mixed.GetRandomChunkWithSpawners(ChunkType::Normal, generator), gems);
  EXPECT_EQ(mixed.GetRandomChunk(ChunkType::Finish), nullptr);
  EXPECT_EQ(mixed.GetAllChunksOfTypeAndDiff(ChunkType::Normal, 1).size(), 3u);
}

class BonusRideTest : public ChunkTest {
 protected:
  // Names are the prefix plus an index, such as a0 and a1. CountByWorld groups by the first
  // character only, so each collection in a test needs its own first letter.
  ChunkCollection& WorldCollection(const std::string& prefix, int count) {
    std::vector<TrovikChunk*> list;
    for (int i = 0; i < count; ++i) list.push_back(world.Template({prefix + std::to_string(i)}));
    return world.Collection(list);
  }

  std::map<char, int> CountByWorld() {
    std::map<char, int> counts;
    for (const auto& chunk : bonus.Chunks()) ++counts[chunk->name()[0]];
    return counts;
  }

  // Declared before the bonus collection, which points at its state, so the state is destroyed
  // after the collection.
  runtest::RunRig run;
  BonusRideChunkCollection bonus;
};

TEST_F(BonusRideTest, SharesFollowTheWeightsOverTheSmallestCollectionRoundingHalvesToEven) {
  // Unlocked: world 1 only (no world manager: index 0), so give both worlds id 1.
  bonus.runState = &run.state;
  // The collection's own chunks come on top of the shares and take no part in the weighting, hence
  // the single 'O' in the result.
  bonus.chunks.emplace_back(world.Template({"Own"}));
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("a", 5), 1});
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("b", 8), 2});
  // Locked, but chosen to distort the result if it were counted: its size of 1 would become the
  // smallest collection and its 9 the largest weight.
  bonus.worldUnlockableChunks.push_back({2, &WorldCollection("c", 1), 9});
  // round(1 / 2 * 5) = round(2.5) = 2; round(2 / 2 * 5) = 5; world 2 is locked and counts for neither W nor C.
  EXPECT_EQ(CountByWorld(), (std::map<char, int>{{'O', 1}, {'a', 2}, {'b', 5}}));
}

TEST_F(BonusRideTest, AShareThatRoundsToZeroStillPicksOneAndZeroWeightsCountAsEqual) {
  bonus.runState = &run.state;
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("a", 3), 1});
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("b", 4), 10});
  // The smallest collection has 3 chunks and the largest weight is 10. For a, 1 / 10 * 3 = 0.3
  // rounds to 0 and is raised to 1; b gets 10 / 10 * 3 = 3 of its 4.
  EXPECT_EQ(CountByWorld(), (std::map<char, int>{{'a', 1}, {'b', 3}}));

  BonusRideChunkCollection zero;
  zero.worldUnlockableChunks.push_back({1, &WorldCollection("x", 3), 0});
  zero.worldUnlockableChunks.push_back({1, &WorldCollection("y", 2), 0});
  std::map<char, int> counts;
  for (const auto& chunk : zero.Chunks()) ++counts[chunk->name()[0]];
  // With all weights zero there is no largest weight to divide by. Each world then gets the full
  // size of the smallest collection, here 2. This collection also has no run state set.
  EXPECT_EQ(counts, (std::map<char, int>{{'x', 2}, {'y', 2}}));
}

TEST_F(BonusRideTest, TheMixIsKeptForTheRunAndDrawnAnewAfterIt) {
  bonus.runState = &run.state;
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("a", 6), 1});
  bonus.worldUnlockableChunks.push_back({1, &WorldCollection("b", 3), 1});
  std::vector<Chunk*> first;
  for (const auto& c : bonus.Chunks()) first.push_back(c.Get());
  // Moves the shared random generator on, so that a second draw would be unlikely to repeat the
  // first. The comparison below covers order as well as content.
  engine::Random::Range(0, 1000);
  std::vector<Chunk*> again;
  for (const auto& c : bonus.Chunks()) again.push_back(c.Get());
  EXPECT_EQ(again, first);
  // The end of the run empties the kept mix, and the next call to Chunks draws a new one. Equal
  // weights over a smallest size of 3 give 3 + 3 = 6 chunks.
  run.state.runFinished.Raise();
  EXPECT_TRUE(bonus.currentUnlockedChunks.empty());
  EXPECT_EQ(bonus.Chunks().size(), 6u);
}

TEST_F(ChunkTest, ADistanceModifierActsFromMinUpToButNotAtMax) {
  engine::GameObject* tmpl = engine::GameObject::CreateTemplate("Modified");
  engine::GameObject* sign = engine::GameObject::CreateTemplate("Sign");
  // The sign must be a child of the template, so that every instance carries its own copy for the
  // modifier to switch off.
  sign->transform()->SetParent(tmpl->transform(), false);
  auto* modifier = tmpl->AddComponent<ChunkDistanceModifier>();
  DistanceModify modify;
  modify.withinDistance = ZK::MinMaxFloat(100.0f, 200.0f);
  modify.disableObjects.emplace_back(sign);
  modifier->modifiers.push_back(modify);
  struct Case {
    float x;
    bool signShown;
  };
  // The range is half open: 100 is inside and 200 is outside. The last case also shows that the
  // earlier instances left the template's own sign switched on.
  for (const Case& c : {Case{99.0f, true}, Case{100.0f, false}, Case{150.0f, false}, Case{200.0f, true}}) {
    SCOPED_TRACE("x = " + std::to_string(c.x));
    engine::GameObject* made = engine::Instantiate(*tmpl, engine::Vector3(c.x, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(made->transform()->Find("Sign")->gameObject()->activeSelf(), c.signShown);
  }
}

// Stands in for a real element and only counts the calls it gets from the trigger, so the test can
// tell a fired contact from an ignored one.
class CountingElement : public DynamicChunkElement {
 public:
  int triggered = 0;
  void HandleFeedbackTrigger(FeedbackTrigger&) override { ++triggered; }
};

TEST_F(ChunkTest, AnInteractableFiresOncePerCooldownAndOnlyForItsLayers) {
  engine::GameObject* element = engine::GameObject::Create("Piece");
  auto* target = element->AddComponent<CountingElement>();
  engine::GameObject* trigger = engine::GameObject::Create("Trigger");
  trigger->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* feedback = trigger->AddComponent<FeedbackTrigger>();
  feedback->targets.emplace_back(target);
  engine::GameObject* bike = engine::GameObject::Create("Bike");
  bike->SetLayer(3);
  auto* bikeCollider = bike->AddComponent<engine::BoxCollider2D>();
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->SetLayer(4);
  auto* otherCollider = other->AddComponent<engine::BoxCollider2D>();

  world.engine.StepSeconds(1.0);
  // Contacts are passed in by direct call, so the objects' positions and the physics step play no
  // part. The wrong layer goes first: had it started the cooldown, the bike's contact right after
  // it would be refused.
  feedback->OnTriggerEnter2D(*otherCollider);
  EXPECT_EQ(target->triggered, 0);
  feedback->OnTriggerEnter2D(*bikeCollider);
  EXPECT_EQ(target->triggered, 1) << "a contact outside the layers starts no cooldown";
  world.engine.StepSeconds(0.3);
  feedback->OnTriggerEnter2D(*bikeCollider);
  EXPECT_EQ(target->triggered, 1);
  // By now 0.6 s have passed since the contact that fired but only 0.3 s since the refused one. As
  // 0.3 s was too short before, firing here shows that a refused contact does not restart the
  // cooldown.
  world.engine.StepSeconds(0.3);
  feedback->OnTriggerEnter2D(*bikeCollider);
  EXPECT_EQ(target->triggered, 2) << "0.6 s after the first contact";
}

TEST_F(ChunkTest, ResetStatePutsMovedElementsBackWhereTheyWereCreated) {
  engine::GameObject* root = engine::GameObject::Create("Chunk");
  auto* chunk = root->AddComponent<TrovikChunk>();
  engine::GameObject* piece = engine::GameObject::Create("Piece");
  piece->transform()->SetParent(root->transform(), false);
  piece->transform()->SetLocalPosition(engine::Vector3(4.0f, 1.0f, 0.0f));
  piece->transform()->SetLocalAngle(15.0f);
  // Added only after the piece has its position and angle, because that pose is the one ResetState
  // must bring back.
  auto* element = piece->AddComponent<DynamicChunkElement>();
  chunk->chunkElements.emplace_back(element);
  // An empty slot in the list must be skipped by ResetState, not stop it.
  chunk->chunkElements.emplace_back(nullptr);
  // Both position and angle are changed, so restoring just one of them would fail.
  piece->transform()->SetLocalPosition(engine::Vector3(9.0f, -3.0f, 0.0f));
  piece->transform()->SetLocalAngle(80.0f);
  chunk->ResetState();
  EXPECT_EQ(piece->transform()->localPosition(), engine::Vector3(4.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(piece->transform()->localAngle(), 15.0f);
}

}  // namespace
}  // namespace flipride
