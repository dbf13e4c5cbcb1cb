/*
 * Checks how collections turn a list of asset slots into a lookup by ID. Initialize builds the
 * lookup, reports bad slots to the log and makes the collection the Instance that an ID's AllKeys
 * reads from. The later tests go one level up: a collection that initialises the singletons it
 * accepts, a resource that initialises collections in slot order, and the same chain read from
 * JSON texts. LogCapture is created before the step under test, so its counts cover that step's
 * messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/CollectionsResource.h"
#include "core/collections/SingletonAssetCollection.h"
#include "core/collections/UniqueID.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/platform/Log.h"

namespace ZK {
namespace {

using engine::LogCapture;
using engine::Ref;

// The ID is built from achievementId on each call and not stored, so it follows a change of the
// text.
class Achievement : public BaseUniqueAsset<AchievementID> {
 public:
  std::string achievementId;
  AchievementID UniqueID() const override { return AchievementID(achievementId); }

  template <class V>
  void Fields(V& v) {
    // The qualified name is needed: a plain Fields(v) would call this template again without end.
    BaseUniqueAsset::Fields(v);
    v("achievementId", achievementId);
  }
};

// Passes itself as the last template argument; Instance() and the name in the log messages are
// then those of this class.
class AchievementsCollection : public AssetCollection<AchievementID, Achievement, AchievementsCollection> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }
};

class AssetCollectionTest : public ::testing::Test {
 protected:
  // Returns a pointer that stays valid while items_ grows, since only the unique_ptr moves and not
  // the asset. Erasing an entry of items_ destroys its asset, which the rebuild test relies on.
  Achievement* Make(const std::string& id) {
    auto a = std::make_unique<Achievement>();
    a->achievementId = id;
    a->SetName("Achievement " + id);
    items_.push_back(std::move(a));
    return items_.back().get();
  }
  // Declared before collection_, so it is destroyed after it and the assets outlive the collection
  // that refers to them.
  std::vector<std::unique_ptr<Achievement>> items_;
  AchievementsCollection collection_;
};

TEST_F(AssetCollectionTest, InvalidAndDuplicateIdsAreReportedAndTheFirstAssetWins) {
  Achievement* b = Make("b");
  Achievement* a = Make("a");
  Achievement* blank = Make("   ");
  Achievement* c = Make("c");
  Achievement* second = Make("a");
  // Slots are b 0, empty 1, a 2, blank 3, c 4 and the second a 5. The empty slot is passed over
  // without an error but still counts, so the messages name indexes 3 and 5.
  collection_.assets = std::vector<Ref<Achievement>>{b, nullptr, a, blank, c, second};

  LogCapture log;
  collection_.Initialize();
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
  EXPECT_EQ(log.CountContaining("[GAME][AchievementsCollection] Invalid UniqueID for asset: 3"), 1u);
  EXPECT_EQ(log.CountContaining("[GAME][AchievementsCollection] Duplicate Item ID at index: 5 - a found in assets! "),
            1u);
  EXPECT_EQ(blank->UniqueID().UniqueName(), "- INVALID -");

  Achievement* found = nullptr;
  ASSERT_TRUE(collection_.TryGetItem(AchievementID("a"), found));
  EXPECT_EQ(found, a);
  // Lookup tells case apart, and a miss sets the output to null: found still held a from the
  // lookup before.
  EXPECT_FALSE(collection_.TryGetItem(AchievementID("A"), found));
  EXPECT_EQ(found, nullptr);
  // The order is that of the slots, not of the sorted IDs, so b comes before a.
  EXPECT_EQ(collection_.Values(), (std::vector<Achievement*>{b, a, c}));
  EXPECT_EQ(collection_.UniqueNames(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(collection_.Keys().front(), AchievementID("b"));

  EXPECT_EQ(AchievementsCollection::Instance(), &collection_);
  // An ID without text is enough here, because the keys come from the collection and not from the
  // ID.
  EXPECT_EQ(AchievementID().AllKeys(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(AssetCollectionTest, LookupsCanBeChangedAndRebuilt) {
  Achievement* a = Make("a");
  Achievement* b = Make("b");
  collection_.assets = std::vector<Ref<Achievement>>{a, b};
  collection_.Initialize();

  Achievement* replacement = Make("a");
  // An ID already present is overwritten in its place, so the replacement stands before b. The
  // null asset and the one with an empty ID are ignored.
  collection_.AddLookup(replacement);
  collection_.AddLookup(nullptr);
  collection_.AddLookup(Make(""));
  EXPECT_EQ(collection_.Values(), (std::vector<Achievement*>{replacement, b}));
  collection_.RemoveLookup(AchievementID("a"));
  // Removing an ID that is not there changes nothing.
  collection_.RemoveLookup(AchievementID("missing"));
  EXPECT_EQ(collection_.Values(), (std::vector<Achievement*>{b}));
  EXPECT_EQ(collection_.Find(AchievementID("b")), b);

  // Rebuilding starts again from the assets list, which AddLookup and RemoveLookup left alone: the
  // first a returns and the replacement is gone.
  collection_.RebuildLookups();
  EXPECT_EQ(collection_.Values(), (std::vector<Achievement*>{a, b}));

  // A destroyed asset leaves an empty slot that the next rebuild skips.
  items_.erase(items_.begin());
  // Values already leaves the destroyed asset out, before any rebuild.
  EXPECT_EQ(collection_.Values(), (std::vector<Achievement*>{b}));
  LogCapture log;
  collection_.RebuildLookups();
  // The slot of a destroyed asset counts as empty, not as an invalid ID, so nothing is reported.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  EXPECT_EQ(collection_.Count(), 1u);
}

TEST_F(AssetCollectionTest, ACollectionWithoutAssetsIsEmpty) {
  LogCapture log;
  collection_.Initialize();
  EXPECT_EQ(collection_.Count(), 0u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  EXPECT_EQ(collection_.GenericTypeName(), "AchievementsCollection");
  EXPECT_EQ(collection_.RelativeFolderPath(), "Assets/Game");
}

// Takes its ID from the constructor, so two objects can be made to clash, and records each
// Initialize call. The list is shared by all instances, so a test clears it first.
class CountingSingleton : public SingletonAsset<> {
 public:
  explicit CountingSingleton(std::string type) : type_(std::move(type)) {}
  AssetUniqueID UniqueID() const override { return AssetUniqueID(type_); }
  void Initialize() override { order.push_back(this); }
  static inline std::vector<CountingSingleton*> order;

 private:
  std::string type_;
};

TEST(SingletonAssetCollectionTest, InitialisesEveryAcceptedAssetOnceInLookupOrder) {
  CountingSingleton audio("AudioSettings"), feature("FeatureSettings"), twin("AudioSettings");
  SingletonAssetCollection collection;
  // The twin has the ID of the asset in slot 0. It is reported at index 2 and must not be
  // initialised, so it is missing from the order below.
  collection.assets = std::vector<Ref<SingletonAsset<>>>{&audio, &feature, &twin};
  CountingSingleton::order.clear();
  LogCapture log;
  collection.Initialize();
  EXPECT_EQ(CountingSingleton::order, (std::vector<CountingSingleton*>{&audio, &feature}));
  EXPECT_EQ(log.CountContaining("Duplicate Item ID at index: 2 - AudioSettings found in assets! "), 1u);
  EXPECT_EQ(SingletonAssetCollection::Instance(), &collection);
  EXPECT_EQ(AssetUniqueID().AllKeys(), (std::vector<std::string>{"AudioSettings", "FeatureSettings"}));
}

class OrderCollection : public BaseAssetCollection {
 public:
  void Initialize() override { order.push_back(name()); }
  static inline std::vector<std::string> order;
};

TEST(CollectionsResourceTest, InitialisesInOrderAndSkipsEmptySlots) {
  OrderCollection first, second;
  first.SetName("first");
  second.SetName("second");
  CollectionsResource resource;
  OrderCollection::order.clear();

  // A resource with no collections initialises without an error.
  LogCapture log;
  resource.Initialize();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  // The slots are deliberately not in order of creation. The empty slot 1 is logged and the run
  // goes on to slot 2.
  resource.collections = {Ref<BaseAssetCollection>(&second), nullptr, Ref<BaseAssetCollection>(&first)};
  resource.Initialize();
  EXPECT_EQ(OrderCollection::order, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(log.CountContaining("[GAME][Core] Core Collections slot 1 holds no collection; skipped"), 1u);
}

TEST(AssetCollectionFileTest, ACollectionReadFromFilesKeepsItsSlots) {
  // A registry of its own holds just the types these texts name, apart from the global one.
  engine::TypeRegistry types;
  types.RegisterAsset<Achievement>("Achievement");
  types.RegisterAsset<AchievementsCollection>("AchievementsCollection");
  types.RegisterAsset<CollectionsResource>("CollectionsResource");
  engine::AssetDatabase db(types);
  // Assets are referred to by file name without folder or extension: "First" means
  // assets/a/First.json. Both achievements carry the ID "first" so that they clash.
  ASSERT_TRUE(
      db.LoadTexts({{"assets/a/First.json", R"({"type": "Achievement", "achievementId": "first"})"},
                    {"assets/a/Again.json", R"({"type": "Achievement", "achievementId": "first"})"},
                    {"assets/Achievements.json",
                     R"({"type": "AchievementsCollection", "folder": "Game/Achievements",
                                 "assets": ["First", null, "Again"]})"},
                    {"assets/Collections.json", R"({"type": "CollectionsResource", "collections": ["Achievements"]})"}},
                   "assets"));
  auto* resource = db.Find<CollectionsResource>("Collections");
  ASSERT_NE(resource, nullptr);
  LogCapture log;
  // Initialising the resource is what initialises the collection it lists; the test never calls
  // the collection itself.
  resource->Initialize();
  auto* collection = db.Find<AchievementsCollection>("Achievements");
  ASSERT_NE(collection, nullptr);
  // The null keeps its slot when read, so "Again" is reported at index 2 and not at 1.
  ASSERT_EQ(collection->assets->size(), 3u);
  EXPECT_EQ(collection->Values(), (std::vector<Achievement*>{db.Find<Achievement>("First")}));
  EXPECT_EQ(log.CountContaining("Duplicate Item ID at index: 2 - first found in assets! "), 1u);
  EXPECT_EQ(AchievementsCollection::Instance(), collection);
}

}  // namespace
}  // namespace ZK
