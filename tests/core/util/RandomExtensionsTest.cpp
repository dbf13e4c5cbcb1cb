#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/util/RandomExtensions.h"
#include "engine/math/Random.h"

namespace ZK {
namespace {

using namespace RandomExtensions;

// A caller's generator: answers from a list and records what was asked.
struct ListGenerator {
  explicit ListGenerator(std::vector<int> a) : answers(std::move(a)) {}
  std::vector<int> answers;
  std::vector<std::pair<int, int>> asked;
  size_t next = 0;
  int Next(int min, int max) {
    asked.emplace_back(min, max);
    return answers.at(next++);
  }
};

// The shared source for the draw tests: answers from a script and keeps the
// integer ranges it was asked for, so a test sees exactly which draws ran.
class RecordingScript final : public engine::IRandomSource {
 public:
  RecordingScript& PushInt(int v) {
    script.PushInt(v);
    return *this;
  }
  int Range(int min, int max) override {
    asked.emplace_back(min, max);
    return script.Range(min, max);
  }
  float Range(float min, float max) override { return script.Range(min, max); }
  float value() override { return script.value(); }
  void InitState(int) override {}

  engine::ScriptedRandomSource script;
  std::vector<std::pair<int, int>> asked;
};

using Ranges = std::vector<std::pair<int, int>>;

class RandomExtensionsTest : public ::testing::Test {
 protected:
  engine::ScriptedRandomSource script;
  engine::ScopedRandomSource scope{script};
};

TEST_F(RandomExtensionsTest, UniformPicksDrawOnceOverTheCount) {
  std::vector<std::string> list{"a", "b", "c"};
  script.PushInt(2).PushInt(0).PushInt(1);
  EXPECT_EQ(GetRandom(list), "c");
  int id = -1;
  EXPECT_EQ(GetRandom(list, id), "a");
  EXPECT_EQ(id, 0);
  std::list<int> walked{4, 5, 6};
  EXPECT_EQ(GetRandom(walked), 5);
  EXPECT_EQ(script.drawCount(), 3);

  const std::array<int, 2> fixed{7, 8};
  ListGenerator generator({1, 0});
  EXPECT_EQ(GetRandom(fixed, generator), 8);
  EXPECT_EQ(GetRandom(fixed, id, generator), 7);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(generator.asked, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));

  engine::SeededRandom seeded(42);
  const std::string& seededPick = GetRandom(list, id, seeded);
  EXPECT_EQ(seededPick, list[static_cast<size_t>(id)]);
}

TEST_F(RandomExtensionsTest, PicksFromAnEmptyCollectionDrawThenFail) {
  std::vector<int> empty;
  script.PushInt(0);
  EXPECT_THROW(GetRandom(empty), std::out_of_range);
  EXPECT_EQ(script.drawCount(), 1);
  ListGenerator generator({0});
  EXPECT_THROW(GetRandom(empty, generator), std::out_of_range);
  EXPECT_EQ(generator.asked.size(), 1u);
}

TEST_F(RandomExtensionsTest, OnePassUniformPick) {
  std::vector<int*> none;
  EXPECT_EQ(GetRandomOrDefault(none), nullptr);
  EXPECT_EQ(script.drawCount(), 0);

  std::vector<int> one{9};
  script.PushInt(0);
  EXPECT_EQ(GetRandomOrDefault(one), 9);
  EXPECT_EQ(script.drawCount(), 1);

  // Draws over 1, 2 and 3 elements; a draw of 0 replaces the pick.
  std::vector<int> three{1, 2, 3};
  script.PushInt(0).PushInt(1).PushInt(0);
  EXPECT_EQ(GetRandomOrDefault(three), 3);
  script.PushInt(0).PushInt(0).PushInt(2);
  EXPECT_EQ(GetRandomOrDefault(three), 2);
  EXPECT_EQ(script.remaining(), 0u);
}

TEST_F(RandomExtensionsTest, WeightedPickSkipsZeroWeightsWithoutDrawing) {
  struct Item {
    const char* name;
    int weight;
  };
  std::vector<Item> items{{"zero", 0}, {"three", 3}, {"one", 1}};
  auto weight = [](const Item& i) { return i.weight; };

  // Second element: Range(0, 3); third: Range(0, 4), picked when below 1.
  script.PushInt(2).PushInt(3);
  EXPECT_STREQ(GetRandomOrDefault(items, weight).name, "three");
  script.PushInt(0).PushInt(0);
  EXPECT_STREQ(GetRandomOrDefault(items, weight).name, "one");
  EXPECT_EQ(script.drawCount(), 4);

  int calls = 0;
  std::vector<Item> nothing{{"a", 0}, {"b", -2}};
  Item fallback = GetRandomOrDefault(nothing, [&calls](const Item& i) {
    ++calls;
    return i.weight;
  });
  EXPECT_EQ(fallback.name, nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(script.drawCount(), 4);

  std::vector<Item> heavy{{"a", std::numeric_limits<int>::max()}, {"b", 1}};
  script.PushInt(0);
  EXPECT_THROW(GetRandomOrDefault(heavy, weight), std::overflow_error);
}

TEST_F(RandomExtensionsTest, WeightedPickWithTheEngineSourceNeverTakesZeroWeights) {
  engine::XorShiftRandomSource generator(3);
  engine::ScopedRandomSource real(generator);
  std::vector<std::pair<char, int>> items{{'x', 0}, {'y', 3}, {'z', 1}};
  int counts[2] = {0, 0};
  for (int i = 0; i < 4000; ++i) {
    char c = GetRandomOrDefault(items, [](const auto& p) { return p.second; }).first;
    ASSERT_NE(c, 'x');
    ++counts[c == 'y' ? 0 : 1];
  }
  EXPECT_GT(counts[0], counts[1] * 2);
}

TEST_F(RandomExtensionsTest, ShuffleFollowsItsDraws) {
  // Two elements over [0, 2): a draw of 0 swaps, a draw of 1 keeps them.
  std::vector<char> two{'a', 'b'};
  script.PushInt(0);
  Shuffle(two);
  EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));
  script.PushInt(1);
  Shuffle(two, 0, 2);
  EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));

  // Beyond two, a draw equal to the index is drawn again.
  std::vector<char> three{'a', 'b', 'c'};
  script.PushInt(2).PushInt(0).PushInt(1).PushInt(2);
  Shuffle(three);
  EXPECT_EQ(three, (std::vector<char>{'c', 'a', 'b'}));
  EXPECT_EQ(script.remaining(), 0u);

  // A sub-range draws over itself only.
  std::vector<int> five{0, 1, 2, 3, 4};
  script.PushInt(4).PushInt(2).PushInt(3).PushInt(2);
  Shuffle(five, 2, 5);
  EXPECT_EQ(five, (std::vector<int>{0, 1, 3, 4, 2}));
  EXPECT_EQ(script.remaining(), 0u);

  int drawsBefore = script.drawCount();
  Shuffle(five, 3, 4);
  std::vector<int> empty;
  Shuffle(empty);
  EXPECT_EQ(script.drawCount(), drawsBefore);
  EXPECT_THROW(Shuffle(five, 3, 9), std::out_of_range);
  EXPECT_THROW(Shuffle(five, std::numeric_limits<int>::min(), 3), std::out_of_range);
  EXPECT_EQ(script.drawCount(), drawsBefore);
}

TEST(RandomExtensionsDrawTest, EachPickAsksForTheRangesItsAlgorithmNames) {
  RecordingScript source;
  engine::ScopedRandomSource scope(source);
  struct Item {
    const char* name;
    int weight;
  };
  auto weight = [](const Item& i) { return i.weight; };
  const std::vector<Item> items{{"zero", 0}, {"three", 3}, {"one", 1}};
  const std::vector<Item> skipped{{"minus", -4}, {"two", 2}, {"zero", 0}};
  const std::vector<int> fixed{5, 6, 7};
  auto weighted = [&](const std::vector<Item>& from) {
    return [&from, &weight] { return std::string(GetRandomOrDefault(from, weight).name); };
  };
  struct Row {
    const char* what;
    std::vector<int> answers;
    std::function<std::string()> pick;
    std::string expected;
    Ranges asked;
  };
  const std::vector<Row> rows = {
      // Weights 0, 3, 1: the zero weight never draws; the running totals do.
      {"weighted", {0, 3}, weighted(items), "three", {{0, 3}, {0, 4}}},
      {"weighted, last wins", {2, 0}, weighted(items), "one", {{0, 3}, {0, 4}}},
      {"weighted, negative skipped", {0}, weighted(skipped), "two", {{0, 2}}},
      // Uniform one pass: one draw per element over the count so far.
      {"uniform",
       {0, 1, 1, 0},
       [] {
         return std::to_string(GetRandomOrDefault(std::vector<int>{5, 6, 7, 8}));
       },
       "8",
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {"indexed", {1}, [&fixed] { return std::to_string(GetRandom(fixed)); }, "6", {{0, 3}}},
  };
  for (const Row& row : rows) {
    source.asked.clear();
    for (int a : row.answers) source.PushInt(a);
    EXPECT_EQ(row.pick(), row.expected) << row.what;
    EXPECT_EQ(source.asked, row.asked) << row.what;
    EXPECT_EQ(source.script.remaining(), 0u) << row.what;
  }
}

TEST(RandomExtensionsDrawTest, ShuffleDrawsOverTheWholeRangeAndRedrawsItsOwnIndex) {
  RecordingScript source;
  engine::ScopedRandomSource scope(source);
  struct Row {
    const char* what;
    std::vector<char> list;
    int start, end;
    std::vector<int> answers;
    std::vector<char> expected;
    Ranges asked;
  };
  const std::vector<Row> rows = {
      // end 2: a draw equal to the index keeps the element in place.
      {"two, kept", {'a', 'b'}, 0, 2, {1}, {'a', 'b'}, {{0, 2}}},
      {"two, swapped", {'a', 'b'}, 0, 2, {0}, {'b', 'a'}, {{0, 2}}},
      // end 3: every index ends with a swap; its own index is drawn again,
      // and each draw spans the whole range, not only up to the index.
      {"three", {'a', 'b', 'c'}, 0, 3, {2, 2, 0, 1, 2}, {'c', 'a', 'b'}, {{0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}}},
      // The test is on end, not on the size of the range: [1, 3) redraws too.
      {"two at the end of three", {'a', 'b', 'c'}, 1, 3, {2, 1}, {'a', 'c', 'b'}, {{1, 3}, {1, 3}}},
      {"single element", {'a', 'b', 'c'}, 2, 3, {}, {'a', 'b', 'c'}, {}},
  };
  for (Row row : rows) {
    source.asked.clear();
    for (int a : row.answers) source.PushInt(a);
    Shuffle(row.list, row.start, row.end);
    EXPECT_EQ(row.list, row.expected) << row.what;
    EXPECT_EQ(source.asked, row.asked) << row.what;
    EXPECT_EQ(source.script.remaining(), 0u) << row.what;
  }
}

}  // namespace
}  // namespace ZK
