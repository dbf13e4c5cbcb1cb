/*
 * Checks a dictionary that is serialized as two parallel lists, one of keys and one of values. The
 * first test calls the serialization hooks by hand; the second loads an asset from JSON text and
 * then clones and deep-copies the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/InspectorSerializedDictionary.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/FieldCopy.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {
namespace {

enum class Difficulty : std::int32_t { Easy = 0, Hard = 1, Insane = 2 };
ENGINE_ENUM_NAMES(Difficulty, Easy, Hard, Insane)

struct DifficultyTimes : InspectorSerializedDictionary<Difficulty, float> {};

class TimesAsset : public engine::Asset {
 public:
  DifficultyTimes times;
  // The name passed here is the JSON key used in the load test, so the two must change together.
  template <class V>
  void Fields(V& v) {
    v("times", times);
  }
};

TEST(InspectorSerializedDictionaryTest, ListsCarryTheEntriesBothWays) {
  DifficultyTimes d;
  d[Difficulty::Hard] = 2;
  d[Difficulty::Easy] = 1;
  // Hard was inserted first, yet the lists come out in key order, because the entries live in a
  // std::map.
  d.OnBeforeSerialize();
  EXPECT_EQ(d.keyData, (std::vector<Difficulty>{Difficulty::Easy, Difficulty::Hard}));
  EXPECT_EQ(d.valueData, (std::vector<float>{1, 2}));

  // A repeated key keeps its last value; surplus keys are ignored.
  d.keyData = {Difficulty::Insane, Difficulty::Easy, Difficulty::Insane, Difficulty::Hard};
  // Three values for four keys: Insane gets 5 and later 7, Easy gets 6, and Hard has no partner,
  // which leaves two entries.
  d.valueData = {5, 6, 7};
  d.OnAfterDeserialize();
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at(Difficulty::Insane), 7);
  EXPECT_EQ(d.at(Difficulty::Easy), 6);
  // Loading empties both lists, so the map alone holds the data afterwards.
  EXPECT_TRUE(d.keyData.empty());
  EXPECT_TRUE(d.valueData.empty());
  float value = 0;
  EXPECT_TRUE(d.TryGetValue(Difficulty::Easy, value));
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(d.TryGetValue(Difficulty::Hard, value));

  // An enum key cannot be null, so a pointer key is needed to reach the null check.
  InspectorSerializedDictionary<const char*, int> pointers;
  pointers.keyData = {nullptr};
  pointers.valueData = {1};
  EXPECT_THROW(pointers.OnAfterDeserialize(), ArgumentNullException);
}

TEST(InspectorSerializedDictionaryTest, LoadsFromAssetsAndSurvivesCopies) {
  engine::TypeRegistry types;
  types.RegisterAsset<TimesAsset>("TimesAsset");
  engine::AssetDatabase database(types);
  // Easy is read as 1.5 and then replaced by 3.5; Insane has no value and is dropped.
  ASSERT_TRUE(database.LoadTexts({{"assets/Times.json", R"({"type": "TimesAsset", "times": {
        "keyData": ["Easy", "Hard", "Easy", "Insane"], "valueData": [1.5, 2.5, 3.5]}})"}}))
      << (database.errors().empty() ? "" : database.errors().front());
  auto* asset = database.Find<TimesAsset>("Times");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->times.size(), 2u);
  EXPECT_EQ(asset->times.at(Difficulty::Easy), 3.5f);
  EXPECT_EQ(asset->times.at(Difficulty::Hard), 2.5f);

  std::unique_ptr<engine::Asset> clone = types.CloneAsset(*asset);
  auto* copy = dynamic_cast<TimesAsset*>(clone.get());
  ASSERT_NE(copy, nullptr);
  using Entries = std::map<Difficulty, float>;
  // The casts pick the map comparison, which looks at the entries and not at the two lists.
  EXPECT_EQ(static_cast<const Entries&>(copy->times), static_cast<const Entries&>(asset->times));
  EXPECT_EQ(asset->times.size(), 2u);

  DifficultyTimes deep = engine::DeepCopy(asset->times);
  EXPECT_EQ(deep.at(Difficulty::Easy), 3.5f);
}

}  // namespace
}  // namespace ZK
