// The number rules a field declares (Positive, NonNegative, AllowNonFinite,
// AtMostTenTo), the refusal of non-finite numbers and the rules an asset
// checks across its fields, as the asset reader applies them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/AssetTestTypes.h"
#include "engine/asset/Fields.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Log.h"

namespace {

using engine::FieldFlags;

// An asset with one field for each rule and value type under test. The scalar defaults meet their
// own rules, so a file that sets a single bad field yields a single error.
class RangedSettings : public engine::Asset {
 public:
  float mass = 1.0f;
  float interval = 1.0f;
  int count = 0;
  std::int64_t ticks = 1;
  std::uint32_t frames = 1;
  engine::Vector2 size{1.0f, 1.0f};
  std::vector<float> delays;
  assettest::Range span;
  float limit = 0.0f;
  float offset = 0.0f;
  engine::AnimationCurve curve;
  int copies = 1;
  assettest::Range window;

  template <class V>
  void Fields(V& v) {
    v("mass", mass, FieldFlags::Positive);
    v("interval", interval, FieldFlags::NonNegative);
    v("count", count, FieldFlags::NonNegative);
    v("ticks", ticks, FieldFlags::Positive);
    v("frames", frames, FieldFlags::Positive);
    // A rule on a compound field reaches the numbers inside it: both parts of a vector, the
    // elements of a list and the members of a nested struct.
    v("size", size, FieldFlags::Positive);
    v("delays", delays, FieldFlags::NonNegative);
    v("span", span, FieldFlags::NonNegative);
    // AllowNonFinite lifts only the finiteness check. The lower bound still holds, so "Infinity"
    // loads and "-Infinity" is refused as below 0.
    v("limit", limit, FieldFlags::NonNegative | FieldFlags::AllowNonFinite);
    // Without flags a number may have any sign but must still be finite.
    v("offset", offset);
    v("curve", curve);
    // The argument is a power of ten combined into the flags: 3 gives a limit of 1000, and 2 on
    // the window below gives 100. The limit itself is allowed.
    v("copies", copies, FieldFlags::Positive | engine::AtMostTenTo(3));
    v("window", window, FieldFlags::NonNegative | engine::AtMostTenTo(2));
  }

  // Holds the rule that needs two fields at once, which no flag can express. A window of 3 to 2 is
  // an error, 100 to 100 is not. The path is given relative to the asset; the reported line has
  // the file name in front.
  void CheckValues(engine::JsonReadContext& ctx) const override {
    if (window.min > window.max) ctx.Error("window.min", "must not be above window.max");
  }
};

// Uses its own registry instead of the global one, so the types registered here stay within one
// test.
class FieldRangeTest : public ::testing::Test {
 protected:
  FieldRangeTest() { types_.RegisterAsset<RangedSettings>("RangedSettings"); }

  // The load of one asset file with these fields.
  bool Load(engine::AssetDatabase& db, const std::string& fields) {
    // The text is spliced in straight after the type, so it must be empty or begin with a comma:
    // `,"mass":0` becomes {"type":"RangedSettings","mass":0}.
    return db.LoadTexts({{"assets/Ranged.json", R"({"type":"RangedSettings")" + fields + "}"}}, "assets");
  }

  engine::HeadlessEngine engine_;
  engine::LogCapture log_;
  engine::TypeRegistry types_;
};

TEST_F(FieldRangeTest, ValuesOutsideTheDeclaredRangeAreOneErrorNamingTheField) {
  struct Case {
    const char* fields;
    const char* error;  // the whole line
  };
  // Non-finite numbers are written as strings because JSON has no literal for them. Finiteness is
  // checked before the range: "-Infinity" for interval is reported as not finite, not as below 0.
  // The error path follows the form used in the file, so a vector given as an array reports
  // size[1] and one given as an object reports size.x.
  const Case cases[] = {
      {R"(,"mass":-2)", "assets/Ranged.json: mass: must be above 0"},
      {R"(,"mass":0)", "assets/Ranged.json: mass: must be above 0"},
      // Above 0 as a double, 0 once stored as a float.
      {R"(,"mass":1e-50)", "assets/Ranged.json: mass: must be above 0"},
      {R"(,"mass":"NaN")", "assets/Ranged.json: mass: must be a finite number"},
      {R"(,"mass":"Infinity")", "assets/Ranged.json: mass: must be a finite number"},
      {R"(,"interval":-0.5)", "assets/Ranged.json: interval: must be at least 0"},
      {R"(,"interval":"-Infinity")", "assets/Ranged.json: interval: must be a finite number"},
      {R"(,"count":-1)", "assets/Ranged.json: count: must be at least 0"},
      {R"(,"ticks":0)", "assets/Ranged.json: ticks: must be above 0"},
      {R"(,"frames":0)", "assets/Ranged.json: frames: must be above 0"},
      {R"(,"size":[1,-1])", "assets/Ranged.json: size[1]: must be above 0"},
      {R"(,"size":{"x":0,"y":1})", "assets/Ranged.json: size.x: must be above 0"},
      {R"(,"delays":[0,2,-1])", "assets/Ranged.json: delays[2]: must be at least 0"},
      {R"(,"span":{"min":-1})", "assets/Ranged.json: span.min: must be at least 0"},
      {R"(,"limit":-1)", "assets/Ranged.json: limit: must be at least 0"},
      {R"(,"limit":"-Infinity")", "assets/Ranged.json: limit: must be at least 0"},
      {R"(,"offset":"NaN")", "assets/Ranged.json: offset: must be a finite number"},
      {R"(,"curve":[[0,"NaN"]])", "assets/Ranged.json: curve[0][1]: must be a finite number"},
      {R"(,"copies":1001)", "assets/Ranged.json: copies: must be at most 1000"},
      {R"(,"copies":0)", "assets/Ranged.json: copies: must be above 0"},
      {R"(,"window":{"min":0,"max":101})", "assets/Ranged.json: window.max: must be at most 100"},
      {R"(,"window":{"min":-1,"max":1})", "assets/Ranged.json: window.min: must be at least 0"},
      {R"(,"window":{"min":3,"max":2})", "assets/Ranged.json: window.min: must not be above window.max"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // A new database for each case keeps the error list and the asset count free of earlier cases.
    engine::AssetDatabase db(types_);
    EXPECT_FALSE(Load(db, c.fields));
    ASSERT_EQ(db.errors().size(), 1u);
    EXPECT_EQ(db.errors()[0], c.error);
    // A file with a bad value adds no asset at all, not one with the default in place of the bad
    // field.
    EXPECT_EQ(db.count(), 0);
  }
}

TEST_F(FieldRangeTest, ValuesOnTheEdgeOfTheRangeAndAllowedNonFiniteOnesLoad) {
  engine::AssetDatabase db(types_);
  // Each bounded number sits on or just inside its limit. The curve key has infinite third and
  // fourth entries, its tangents, which are accepted although the field does not carry
  // AllowNonFinite.
  ASSERT_TRUE(Load(db, R"(,"mass":0.25,"interval":0,"count":0,"ticks":1,"frames":1,"size":[0.5,2],)"
                       R"("delays":[0,3],"span":{"min":0,"max":0},"limit":"Infinity","offset":-7,)"
                       R"("curve":[[0,0,"Infinity","-Infinity"]],"copies":1000,"window":{"min":100,"max":100})"))
      << db.FailureLine();
  const auto* s = db.Find<RangedSettings>("Ranged");
  ASSERT_NE(s, nullptr);
  // Exact comparison works because 0.25 has an exact binary form.
  EXPECT_EQ(s->mass, 0.25f);
  EXPECT_EQ(s->interval, 0.0f);
  EXPECT_TRUE(std::isinf(s->limit));
  EXPECT_EQ(s->offset, -7.0f);
  EXPECT_EQ(s->copies, 1000);
  EXPECT_TRUE(std::isinf(s->curve.keys[0].inTangent));
  EXPECT_TRUE(std::isinf(s->curve.keys[0].outTangent));
}

TEST_F(FieldRangeTest, NumbersTooLargeForADoubleAreRefusedByTheParser) {
  // A double ends near 1.8e308, so 1e999 cannot be stored. The text fails before any field is
  // read, which is why the error names the file but no field.
  for (const char* fields : {R"(,"offset":1e999)", R"(,"count":-1e999)"}) {
    SCOPED_TRACE(fields);
    engine::AssetDatabase db(types_);
    EXPECT_FALSE(Load(db, fields));
    ASSERT_EQ(db.errors().size(), 1u);
    EXPECT_NE(db.errors()[0].find("assets/Ranged.json: invalid JSON: number overflow"), std::string::npos)
        << db.errors()[0];
  }
}

TEST_F(FieldRangeTest, FailureLineCountsTheOtherErrorsAndQuietLoadsLogNone) {
  engine::AssetDatabase db(types_);
  // This switches off only the logging; the errors are still collected, and FailureLine can report
  // them.
  db.SetLogLoadErrors(false);
  EXPECT_FALSE(Load(db, R"(,"mass":-1,"interval":-1,"count":-1)"));
  // Three bad fields make three errors: the first is spelled out and the other two are counted.
  EXPECT_EQ(db.FailureLine(), "assets/Ranged.json: mass: must be above 0 (and 2 more errors)");
  EXPECT_EQ(log_.size(), 0u);
  db.SetLogLoadErrors(true);
  EXPECT_FALSE(Load(db, R"(,"mass":-1)"));
  // The same database is loaded again and now reports one error without a count, so a load starts
  // with an empty error list.
  EXPECT_EQ(db.FailureLine(), "assets/Ranged.json: mass: must be above 0");
  EXPECT_TRUE(log_.Contains("assets/Ranged.json: mass: must be above 0"));
}

TEST_F(FieldRangeTest, AFileThatGivesNoAssetIsNamedBeforeTheReferencesToIt) {
  engine::AssetDatabase db(types_);
  // Adds the shared test types to this test's own registry, since the two files below use them.
  assettest::RegisterTestTypes(types_);
  // "Config" sorts before "World": its reference to the broken file comes
  // first in file order.
  EXPECT_FALSE(db.LoadTexts({{"assets/Config.json", R"({"type":"TuningSettings","id":"t","world":"World"})"},
                             {"assets/World.json", R"({"type":"WorldSettings",)"}},
                            "assets"));
  // The World file is cut off and gives no asset, so the reference to it fails as well. The cause
  // has to come before its consequence, whatever the file order.
  ASSERT_EQ(db.errors().size(), 2u);
  // A result of 0 from rfind with start position 0 means that the line begins with this text.
  EXPECT_EQ(db.FailureLine().rfind("assets/World.json: invalid JSON: ", 0), 0u) << db.FailureLine();
  EXPECT_EQ(db.errors()[1], R"(assets/Config.json: world: dangling reference: no asset named "World")");
}

}  // namespace
