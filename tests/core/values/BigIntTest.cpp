#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/save/XmlConvert.h"
#include "core/util/ArgumentException.h"
#include "core/values/BigInt.h"
#include "engine/platform/Log.h"

namespace ZK {
namespace {

TEST(BigIntTest, ArithmeticBeyondSixtyFourBitsLeavesOperandsAlone) {
  BigInt a = BigInt(std::numeric_limits<std::uint64_t>::max());
  BigInt b = 2;
  BigInt sum = a + b;
  EXPECT_EQ(sum.ToString(), "18446744073709551617");
  EXPECT_EQ(a.ToString(), "18446744073709551615");
  EXPECT_EQ((a * a).ToString(), "340282366920938463426481119284349108225");
  EXPECT_EQ((BigInt(-7) / 2).ToString(), "-3");
  EXPECT_EQ((BigInt(5) - 8).ToString(), "-3");
  EXPECT_THROW(BigInt(5) / 0, std::domain_error);

  BigInt c = 3;
  c += BigInt(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(c.ToString(), "-9223372036854775805");
  EXPECT_EQ(BigInt(10).Pow(20).ToString(), "100000000000000000000");
  EXPECT_THROW(BigInt(10).Pow(-1), ArgumentOutOfRangeException);
}

TEST(BigIntTest, ComparesWithIntegersEitherWay) {
  EXPECT_TRUE(BigInt(5) < 6);
  EXPECT_TRUE(6ull > BigInt(5));
  EXPECT_TRUE(BigInt(-1) < 0ll);
  EXPECT_TRUE(BigInt(7) == BigInt::Parse("7"));
  EXPECT_TRUE(BigInt(7).Equals(7));
  EXPECT_EQ(BigInt(7).GetHashCode(), BigInt::Parse("+7").GetHashCode());
  EXPECT_THROW(BigInt::Parse("7x"), std::invalid_argument);
  EXPECT_THROW(BigInt::Parse(""), std::invalid_argument);
}

TEST(BigIntTest, DigitsAndTexts) {
  EXPECT_EQ(BigInt(0).DigitCount(), 1);
  EXPECT_EQ(BigInt(-999).DigitCount(), 3);
  EXPECT_EQ(BigInt::Parse("999999999999999999999").DigitCount(), 21);
  EXPECT_EQ(BigInt::Parse("1000000000000000000000").DigitCount(), 22);

  EXPECT_EQ(BigInt(1234567).ToFormattedString(), "1.23M");
  EXPECT_EQ(BigInt(1234).ToFormattedString(), "1.23K");
  EXPECT_EQ(BigInt(999).ToFormattedString(), "999");
  EXPECT_EQ(BigInt(-5000000).ToFormattedString(), "-5,000,000");

  EXPECT_EQ(BigInt(2147483647).GetSimpleExponent("{0:0.000} {1}"), "2.147 B");
  EXPECT_EQ(BigInt(999996).GetSimpleExponent("{0:0.000} {1}"), "1 M");
  EXPECT_EQ(BigInt(150).GetSimpleExponent("{0:0.000} {1}"), "150");
}

TEST(BigIntTest, SavedFormsRoundTrip) {
  BigInt v = BigInt::Parse("-123456789012345678901234567890");
  Serialization::XmlWriter writer;
  writer.WriteStartElement("v");
  v.WriteXml(writer);
  writer.WriteEndElement();
  auto doc = Serialization::XmlDocument::Parse(writer.Text());
  Serialization::XmlReader reader(doc.Root().first_child());
  BigInt back;
  back.ReadXml(reader);
  EXPECT_TRUE(back == v);

  auto bad = Serialization::XmlDocument::Parse("<v>12a</v>");
  Serialization::XmlReader badReader(bad.Root().first_child());
  EXPECT_THROW(back.ReadXml(badReader), Serialization::XmlFormatException);

  v.OnBeforeSerialize();
  BigInt field;
  field.saveString = v.saveString;
  field.OnAfterDeserialize();
  EXPECT_TRUE(field == v);

  // A damaged field keeps the value it had and says what was wrong.
  engine::LogCapture capture;
  field.saveString = "not a number";
  field.OnAfterDeserialize();
  EXPECT_TRUE(field == v);
  EXPECT_TRUE(capture.Contains("not a number"));
}

}  // namespace
}  // namespace ZK
