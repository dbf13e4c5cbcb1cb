/*
 * Tests JSONUtility in both directions on Profile, a record that mixes plain fields, enums, an
 * optional, a list and a dictionary. Its Fields method names the members once, and writing and
 * reading both go through that list. The tests fix the compact and pretty texts, what reading
 * tolerates and what it refuses, and which types may stand at the top level. JSONEnumString and
 * Prettify are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/JSONUtility.h"
#include "core/save/SaveTestTypes.h"

namespace savetest {

enum class Mood { Calm = 0, Happy = 1, Angry = 2 };
ENGINE_ENUM_NAMES(Mood, Calm, Happy, Angry)

struct Profile {
  std::string name;
  std::int32_t level = 0;
  float speed = 0;
  Fruit fruit = Fruit::Apple;
  Mood mood = Mood::Calm;
  std::optional<Inner> best;
  std::vector<Inner> history;
  ZK::Serialization::SerializableDictionary<Fruit, std::int32_t> counts;
  // Marked NoSave in Fields, so it is neither written nor read: the tests set it to 5 and find it
  // missing from the text, then offer 7 and find 0.
  std::int32_t cache = 0;

  // The visitor takes each member by reference, so one list serves for writing and reading. The
  // strings are the JSON names, and their order is the order of the output.
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("level", level);
    v("speed", speed);
    v("fruit", fruit);
    v("mood", mood);
    v("best", best);
    v("history", history);
    v("counts", counts);
    v("cache", cache, engine::FieldFlags::NoSave);
  }
};

}  // namespace savetest

// Makes Mood values appear by name. Fruit has no such specialization and is written as a number in
// a field, though a dictionary key uses its name in either case. It has to stand before the first
// use of the trait for Mood.
template <>
struct ZK::Serialization::JsonEnumAsName<savetest::Mood> : std::true_type {};

namespace ZK::Serialization {
namespace {

using savetest::Fruit;
using savetest::Inner;
using savetest::Mood;
using savetest::Profile;

TEST(JSONUtilityTest, CompactAndPrettyForms) {
  Profile p;
  p.name = "Ann";
  p.level = 3;
  // Must appear as 0.1. Widening the float to double and printing that in full would give
  // 0.10000000149011612.
  p.speed = 0.1f;
  p.fruit = Fruit::Plum;
  p.mood = Mood::Happy;
  p.history = {Inner{1, "a"}};
  p.counts.Add(Fruit::Pear, 2);
  p.cache = 5;
  // The compact form keeps an empty optional as "best":null; the pretty form below leaves the
  // member out.
  EXPECT_EQ(JSONUtility::ToJson(p, false),
            R"({"name":"Ann","level":3,"speed":0.1,"fruit":5,"mood":"Happy","best":null,)"
            R"("history":[{"count":1,"label":"a"}],"counts":{"Pear":2}})");
  const Json compact = Json::parse(JSONUtility::ToJson(p, false));
  EXPECT_TRUE(compact.contains("best"));
  EXPECT_TRUE(compact["best"].is_null());
  EXPECT_FALSE(compact.contains("cache"));
  EXPECT_EQ(compact["fruit"], 5);
  EXPECT_EQ(compact["mood"], "Happy");
  EXPECT_EQ(compact["counts"]["Pear"], 2);
  EXPECT_EQ(compact["speed"].dump(), "0.1");

  const std::string pretty = JSONUtility::ToJson(p, true);
  EXPECT_NE(pretty.find("\n  \"level\": 3"), std::string::npos) << pretty;
  EXPECT_EQ(pretty.find("best"), std::string::npos);
  EXPECT_EQ(JSONUtility::ToJson(Inner{1, "x"}, false), R"({"count":1,"label":"x"})");
}

TEST(JSONUtilityTest, ReadingIsLenientAboutNamesAndStrictAboutKinds) {
  // Names match in any case, a whole number fits a float field, and "angry" finds Mood::Angry. An
  // unknown member is skipped, and the missing label in "best" is no error.
  const Profile p = JSONUtility::FromJSON<Profile>(
      R"({"NAME":"Bo","Level":4,"speed":2,"fruit":2,"mood":"angry","best":{"count":9},"unknown":[1],)"
      R"("counts":{"Plum":1},"cache":7})");
  EXPECT_EQ(p.name, "Bo");
  EXPECT_EQ(p.level, 4);
  EXPECT_EQ(p.speed, 2.0f);
  EXPECT_EQ(p.fruit, Fruit::Pear);
  EXPECT_EQ(p.mood, Mood::Angry);
  ASSERT_TRUE(p.best);
  EXPECT_EQ(p.best->count, 9);
  EXPECT_EQ(p.counts.At(Fruit::Plum), 1);
  EXPECT_EQ(p.cache, 0);

  // Wrong kinds, cut-off texts and numbers out of range all raise the same exception type.
  // 3000000000 exceeds the 32-bit maximum of 2147483647, and 1e39 exceeds the largest float, about
  // 3.4e38.
  for (const char* bad : {R"({"level":"x"})", R"({"level":1.5})", R"({"level":3000000000})", R"({"history":{}})",
                          R"({"name":"a")", "[1,2", R"({"speed":1e39})", R"({"speed":-1e39})"}) {
    EXPECT_THROW(JSONUtility::FromJSON<Profile>(bad), JsonSerializationException) << bad;
  }
  try {
    JSONUtility::FromJSON<Profile>(R"({"history":[{"count":"many"}]})");
    FAIL();
  } catch (const JsonSerializationException& e) {
    // The message must contain the path to the bad value, including the index in the list.
    EXPECT_NE(std::string(e.what()).find("history[0].count"), std::string::npos) << e.what();
  }

  Inner in{5, "keep"};
  // A JSON null counts as no object: the call returns false and leaves the target as it was.
  EXPECT_FALSE(JSONUtility::ToObject("null", in));
  EXPECT_EQ(in.count, 5);
  EXPECT_TRUE(JSONUtility::ToObject(R"({"count":6})", in));
  EXPECT_EQ(in.count, 6);
}

// Whatever a float field holds writes to a text that reads back to it.
TEST(JSONUtilityTest, NonFiniteFloatsReadBackAsWritten) {
  // JSON has no number for these values. The test leaves open which text is written and demands
  // only that reading restores the value.
  for (const float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(f);
    Profile p;
    p.speed = f;
    const Profile back = JSONUtility::FromJSON<Profile>(JSONUtility::ToJson(p, false));
    // NaN is unequal to itself, so EXPECT_EQ would fail even after a correct round trip.
    if (std::isnan(f)) {
      EXPECT_TRUE(std::isnan(back.speed));
    } else {
      EXPECT_EQ(back.speed, f);
    }
  }
}

// The top level must be a record. Lists and dictionaries are refused with one exception type and
// plain values with another, although lists and dictionaries are allowed as fields inside a
// record.
TEST(JSONUtilityTest, OnlyRecordsAreWritten) {
  try {
    JSONUtility::ToJson(std::vector<std::int32_t>{1}, false);
    // FAIL returns from the test, so the second half runs only if the first call threw.
    FAIL();
  } catch (const NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Generic classes need to be made specific first");
  }
  try {
    JSONUtility::ToJson(std::int32_t{5}, false);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Non Serializable type Int32");
  }
  EXPECT_THROW(JSONUtility::ToJson(SerializableDictionary<std::string, std::string>{}, true), NotSupportedException);
}

TEST(JSONUtilityTest, EnumAsNameReadsAnyCaseAndUnknownNamesAsZero) {
  EXPECT_EQ(JSONEnumString<Fruit>::ReadJson("pear"), Fruit::Pear);
  EXPECT_EQ(JSONEnumString<Fruit>::ReadJson("PLUM"), Fruit::Plum);
  EXPECT_EQ(JSONEnumString<Fruit>::ReadJson("banana"), static_cast<Fruit>(0));
  // This converter takes names only and refuses a number, unlike the plain fruit field above,
  // which reads 2 as Pear.
  EXPECT_THROW(JSONEnumString<Fruit>::ReadJson(2), std::bad_cast);
  Json out;
  JSONEnumString<Fruit>::WriteJson(out, Fruit::Pear);
  EXPECT_EQ(out, "Pear");
}

TEST(JSONUtilityTest, PrettifyIndentsTheSameJson) {
  EXPECT_EQ(JSONUtility::Prettify(R"({"a":[1,2],"b":{"c":null}})"),
            "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {\n    \"c\": null\n  }\n}");
  EXPECT_THROW(JSONUtility::Prettify("{"), JsonSerializationException);
}

}  // namespace
}  // namespace ZK::Serialization
