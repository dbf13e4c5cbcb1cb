/*
 * Pins down the exact text the serializer writes for records, lists, enumerations and numbers, and
 * which texts it accepts when reading. A sample record with awkward values is compared with its
 * full XML and then read back member by member. Reading is lenient about structure, such as
 * unknown or missing elements, and strict about values: one that does not parse fails the whole
 * read. Later tests cover number formats, escaping, root names, indentation, finding the right
 * element in a fragment and refusing malformed input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/SaveErrors.h"
#include "core/save/SaveTestTypes.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlSerializer.h"
#include "core/save/XmlUtility.h"
#include "core/save/XmlWriter.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {
namespace {

using savetest::Colour;
using savetest::Fruit;
using savetest::Inner;
using savetest::SampleState;

// Gives each member a value that a careless conversion would damage, such as markup characters,
// numbers beyond 32 signed bits and an empty string in a list. The member maybe is left unset so
// that the tests see how an absent value is treated.
SampleState MakeSample() {
  SampleState s;
  s.baseValue = 7;
  s.version = 3;
  s.name = "Rider <1> & \"co\"";
  s.flag = true;
  s.ratio = 1.5f;
  s.precise = 0.1;
  s.big = -9000000000LL;
  s.small = 4000000000u;
  s.fruit = Fruit::Plum;
  // Two flags combined; they are written as their names with a space between, "Red Blue".
  s.colours = static_cast<Colour>(5);
  s.numbers = {1, -2};
  s.words = {"a", ""};
  s.inners = {Inner{2, "x"}};
  s.owned = std::make_unique<Inner>(Inner{3, ""});
  s.blob = {0xEF, 0xBB, 0xBF};
  s.achievement = AchievementID("first_flip");
  // Set only to show that it is not saved: it has no element in the XML and is 0 after reading.
  s.cache = 99;
  return s;
}

// Compares the saved members one by one and leaves out cache, which is not meant to survive.
void ExpectSameState(const SampleState& a, const SampleState& b) {
  EXPECT_EQ(a.baseValue, b.baseValue);
  EXPECT_EQ(a.version, b.version);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.flag, b.flag);
  EXPECT_EQ(a.ratio, b.ratio);
  EXPECT_EQ(a.precise, b.precise);
  EXPECT_EQ(a.big, b.big);
  EXPECT_EQ(a.small, b.small);
  EXPECT_EQ(a.fruit, b.fruit);
  EXPECT_EQ(a.colours, b.colours);
  EXPECT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.words, b.words);
  EXPECT_EQ(a.inners, b.inners);
  EXPECT_EQ(a.maybe, b.maybe);
  // Has to be a fatal check: if only one side held an object, the comparison below would
  // dereference a null pointer. It leaves this helper only, and the calling test goes on.
  ASSERT_EQ(a.owned != nullptr, b.owned != nullptr);
  if (a.owned) {
    EXPECT_EQ(*a.owned, *b.owned);
  }
  EXPECT_EQ(a.blob, b.blob);
  EXPECT_TRUE(a.achievement == b.achievement);
}

TEST(XmlSerializerTest, RecordIsWrittenInDeclarationOrderWithAbsentMembersLeftOut) {
  const std::string xml = XmlUtility::ObjectToString(MakeSample(), false);
  // The version is an attribute, so it stands in the root tag ahead of all elements. An absent
  // member has no element, while an empty string has an empty one, which keeps the two apart on
  // reading. List entries are named after their type, but owned is named after the member.
  EXPECT_EQ(xml,
            "<SampleState version=\"3\">"
            "<baseValue>7</baseValue>"
            "<name>Rider &lt;1&gt; &amp; \"co\"</name>"
            "<flag>true</flag>"
            "<ratio>1.5</ratio>"
            "<precise>0.1</precise>"
            "<big>-9000000000</big>"
            "<small>4000000000</small>"
            "<fruit>Plum</fruit>"
            "<colours>Red Blue</colours>"
            "<numbers><int>1</int><int>-2</int></numbers>"
            "<words><string>a</string><string /></words>"
            "<inners><Inner><count>2</count><label>x</label></Inner></inners>"
            "<owned><count>3</count><label /></owned>"
            "<blob>77u/</blob>"
            "<achievement>first_flip</achievement>"
            "</SampleState>");
}

TEST(XmlSerializerTest, RecordReadsBackEqual) {
  const SampleState original = MakeSample();
  SampleState back;
  ASSERT_TRUE(XmlUtility::StringToObject(XmlUtility::ObjectToString(original, false), back));
  ExpectSameState(original, back);
  EXPECT_EQ(back.cache, 0);

  // A default record covers the other side: empty lists, empty strings and a null pointer must
  // come back the same.
  SampleState empty;
  SampleState emptyBack;
  ASSERT_TRUE(XmlUtility::StringToObject(XmlUtility::ObjectToString(empty, false), emptyBack));
  ExpectSameState(empty, emptyBack);
}

TEST(XmlSerializerTest, ReadingToleratesOrderUnknownElementsAndMissingMembers) {
  SampleState s;
  s.numbers = {42};  // a list read from XML replaces what the constructor put there
  ASSERT_TRUE(XmlUtility::StringToObject(
      "<SampleState>\n  <unknown><deep/></unknown>\n  <numbers><int>5</int><long>6</long></numbers>"
      "<name>  spaced  </name><fruit> Pear </fruit><flag>1</flag></SampleState>",
      s));
  // The long element is skipped because the list takes only elements named int; it is neither
  // converted nor an error.
  EXPECT_EQ(s.numbers, std::vector<std::int32_t>{5});
  // Strings keep their outer spaces, whereas the enumeration name below is read without them.
  EXPECT_EQ(s.name, "  spaced  ");
  EXPECT_EQ(s.fruit, Fruit::Pear);
  EXPECT_TRUE(s.flag);
  // No element was given, so the member keeps the value it had before the read.
  EXPECT_EQ(s.baseValue, 1);
  EXPECT_FALSE(s.owned);
}

// One bad value is enough to fail the read. Among the cases are 2147483648, one above the largest
// signed 32-bit value, a negative number for an unsigned member, a decimal comma, and markup
// inside a string.
TEST(XmlSerializerTest, ValuesThatDoNotParseFailTheRead) {
  for (const char* xml :
       {"<SampleState><flag>yes</flag></SampleState>", "<SampleState><fruit>Banana</fruit></SampleState>",
        "<SampleState><small>-1</small></SampleState>", "<SampleState><baseValue>2147483648</baseValue></SampleState>",
        "<SampleState><ratio>1,5</ratio></SampleState>", "<SampleState><name><b>bold</b></name></SampleState>",
        "<SampleState><blob>***</blob></SampleState>"}) {
    SampleState s;
    EXPECT_FALSE(XmlUtility::StringToObject(xml, s)) << xml;
  }
}

TEST(XmlSerializerTest, FloatingPointTextIsTheShortestRoundTripForm) {
  // The switch to an exponent depends on the digits needed as well as on size: 12345678 fills its
  // eight places and stays plain, but 1e7 has a single digit and becomes "1E+07". A float cannot
  // hold 123456789 exactly, so the shortest text that reads back to the same float is
  // "1.2345679E+08".
  const std::pair<float, const char*> singles[] = {
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {-2.0f, "-2"},
      {1e7f, "1E+07"},
      {1234567.0f, "1234567"},
      {12345678.0f, "12345678"},
      {123456789.0f, "1.2345679E+08"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-0.0f, "-0"},
      {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
  };
  for (const auto& [value, text] : singles) {
    EXPECT_EQ(XmlConvert::ToString(value), text);
    // Zero and minus zero compare equal, so only the text check above guards the sign of "-0".
    EXPECT_EQ(XmlConvert::ToSingle(text), value) << text;
  }
  // NaN is not equal to itself, so it cannot go through the table and needs isnan.
  EXPECT_EQ(XmlConvert::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_TRUE(std::isnan(XmlConvert::ToSingle("NaN")));
  // This form spells infinity differently from the XML form "INF", so the two functions are not
  // interchangeable.
  EXPECT_EQ(XmlConvert::FormatSingle(std::numeric_limits<float>::infinity()), "Infinity");

  // For doubles the limit lies higher: 1e14 is still written out and 1e15 takes an exponent. The
  // last value is the smallest positive double.
  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"},          {1e15, "1E+15"},    {1e14, "100000000000000"}, {1.0 / 3, "0.3333333333333333"},
      {-1.5e-7, "-1.5E-07"}, {5e-324, "5E-324"},
  };
  for (const auto& [value, text] : doubles) {
    EXPECT_EQ(XmlConvert::ToString(value), text);
    EXPECT_EQ(XmlConvert::ToDouble(text), value) << text;
  }
  // A number too large for a float becomes infinity and not an error, and spaces around it are
  // ignored.
  EXPECT_EQ(XmlConvert::ToSingle(" 1e39 "), std::numeric_limits<float>::infinity());
  EXPECT_EQ(XmlConvert::ToSingle("+2.5E0"), 2.5f);
  for (const char* bad : {"", "1.5f", "inf", "0x10", "1e", ".", "1,5", "--1"}) {
    EXPECT_THROW(XmlConvert::ToSingle(bad), XmlFormatException) << bad;
  }
}

TEST(XmlSerializerTest, TextIsEscapedSoThatItReadsBackUnchanged) {
  // The carriage return must be written as a reference, because an XML parser turns a raw CR LF
  // into a single LF. The line feed and the tab survive in element text and stay as they are.
  Inner in{1, "a<b>&c \"q\" 'x'\r\n\tend\x01\x1F"};
  const std::string xml = XmlUtility::ObjectToString(in, false);
  EXPECT_EQ(xml, "<Inner><count>1</count><label>a&lt;b&gt;&amp;c \"q\" 'x'&#xD;\n\tend&#x1;&#x1F;</label></Inner>");
  Inner back;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back));
  EXPECT_EQ(back, in);
}

// Long plain runs are scanned a word at a time: a character to escape at
// any offset in a run, in text and in attributes, is escaped as on its own.
std::string Escaped(std::string_view text, bool attribute) {
  XmlWriter w;
  w.WriteStartElement("e");
  if (attribute) {
    w.WriteAttributeString("a", text);
  } else {
    w.WriteString(text);
  }
  w.WriteEndElement();
  // Called after the element is closed, so the returned text is complete.
  return w.Release();
}

TEST(XmlSerializerTest, EscapingFindsEveryCharacterAtEveryOffsetOfALongRun) {
  for (bool attribute : {false, true}) {
    // Covers all of ASCII except the zero character.
    for (int c = 1; c < 128; ++c) {
      const std::string one(1, static_cast<char>(c));
      // Serves as the reference: the character with a single plain neighbour on each side, too
      // short for a long run.
      const std::string alone = Escaped("Q" + one + "z", attribute);
      // Runs always add up to 20 characters, so the character moves through every place except the
      // two ends. With 3 before it, 16 follow.
      for (std::size_t before = 1; before < 19; ++before) {
        const std::string plainBefore(before, 'Q'), plainAfter(19 - before, 'z');
        std::string expected = alone;
        // Stretches the reference to the full run. The first Q and the last z are the padding even
        // when the tested character is itself Q or z, and neither letter occurs in the element,
        // the attribute name or the escapes.
        expected.replace(expected.find('Q'), 1, plainBefore);
        expected.replace(expected.rfind('z'), 1, plainAfter);
        if (Escaped(plainBefore + one + plainAfter, attribute) != expected) {
          // Reports the code and the offset, then carries on, so one run shows every combination
          // that fails.
          ADD_FAILURE() << "character " << c << " after " << before << (attribute ? " in an attribute" : "");
        }
      }
    }
  }
}

TEST(XmlSerializerTest, RootNamesOfBuiltInAndGenericTypes) {
  EXPECT_EQ(XmlUtility::ObjectToString(std::int32_t{5}, false), "<int>5</int>");
  EXPECT_EQ(XmlUtility::ObjectToString(std::string("s"), false), "<string>s</string>");
  EXPECT_EQ(XmlUtility::ObjectToString(true, false), "<boolean>true</boolean>");
  EXPECT_EQ(XmlUtility::ObjectToString(Fruit::Pear, false), "<Fruit>Pear</Fruit>");
  // Lists build their name from the XML name of the entry, "int", while the dictionaries below use
  // the type name "Int32".
  EXPECT_EQ(XmlUtility::ObjectToString(std::vector<std::int32_t>{1}, false), "<ArrayOfInt><int>1</int></ArrayOfInt>");
  EXPECT_EQ(XmlUtility::ObjectToString(std::vector<Inner>{}, false), "<ArrayOfInner />");
  EXPECT_EQ(XmlUtility::ObjectToString(AchievementID("a"), false), "<AchievementID>a</AchievementID>");

  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma between the template parameters.
  EXPECT_EQ((SerializableDictionary<std::string, std::string>::XmlRootName()), "SerializableDictionaryOfStringString");
  EXPECT_EQ((SerializableDictionary<std::int32_t, Inner>::XmlRootName()), "SerializableDictionaryOfInt32Inner");
  EXPECT_EQ((SerializableDictionary<std::uint32_t, Fruit>::XmlRootName()), "SerializableDictionaryOfUInt32Fruit");
  EXPECT_EQ((SerializableDictionary<Fruit, std::int32_t>::XmlRootName()), "SerializableDictionaryOfFruitInt32");
  EXPECT_EQ((SerializableDictionary<std::string, SerializableDictionary<std::string, std::int32_t>>::XmlRootName()),
            "SerializableDictionaryOfStringSerializableDictionaryOfStringInt32");
}

TEST(XmlSerializerTest, IndentedOutputUsesOneTabPerLevel) {
  Inner in{1, "x"};
  EXPECT_EQ(XmlUtility::ObjectToString(in, true), "<Inner>\n\t<count>1</count>\n\t<label>x</label>\n</Inner>");
  std::vector<Inner> list{in};
  EXPECT_EQ(XmlUtility::ObjectToString(list, true),
            "<ArrayOfInner>\n\t<Inner>\n\t\t<count>1</count>\n\t\t<label>x</label>\n\t</Inner>\n</ArrayOfInner>");
  Inner back;
  // The line breaks and tabs between elements must not end up in any value.
  ASSERT_TRUE(XmlUtility::StringToObject(XmlUtility::ObjectToString(in, true), back));
  EXPECT_EQ(back, in);
}

TEST(XmlSerializerTest, FragmentReaderTakesTheFirstElementTheTypeAccepts) {
  // Pairs a text with whether an Inner is found in it and which count results. The counts differ
  // within a text, so they tell which element was taken: the first of two (2, not 3), one inside a
  // wrapper (4), or the one without a foreign namespace (8, not 7). Names are case-sensitive.
  struct Case {
    const char* xml;
    bool found;
    std::int32_t count;
  } cases[] = {
      {"<Other><count>9</count></Other><Inner><count>2</count></Inner><Inner><count>3</count></Inner>", true, 2},
      {"<Wrapper><x/><Inner><count>4</count></Inner></Wrapper>", true, 4},
      {"<?pi x?><!-- note --><Inner><count>5</count></Inner>", true, 5},
      {"\xEF\xBB\xBF<Inner><count>6</count></Inner>", true, 6},
      {"<Inner xmlns=\"urn:other\"><count>7</count></Inner><Inner><count>8</count></Inner>", true, 8},
      {"<a:Inner xmlns:a=\"urn:a\"><count>7</count></a:Inner>", false, 0},
      {"<inner><count>1</count></inner>", false, 0},
      {"", false, 0},
      {"plain text", false, 0},
  };
  for (const Case& c : cases) {
    Inner in;
    EXPECT_EQ(XmlUtility::StringToObject(c.xml, in), c.found) << c.xml;
    // When nothing is found the object is left untouched, so its count is still 0.
    EXPECT_EQ(in.count, c.count) << c.xml;
  }
}

TEST(XmlSerializerTest, DocumentTypeDeclarationsAndMalformedXmlAreRefused) {
  // A document type is refused even when the element behind it would read well, so entities are
  // never expanded and external files never fetched. The last two texts have an unclosed and a
  // wrongly closed element.
  for (const char* xml : {"<!DOCTYPE Inner [<!ENTITY e \"boom\">]><Inner><label>&e;</label></Inner>",
                          "<!DOCTYPE Inner SYSTEM \"file:///etc/passwd\"><Inner/>", "<Inner><count>1</count>",
                          "<Inner><count>1</Inner>"}) {
    Inner in;
    EXPECT_FALSE(XmlUtility::StringToObject(xml, in)) << xml;
    // The parser itself throws, and StringToObject turns that into false.
    EXPECT_THROW(XmlDocument::Parse(std::string_view(xml)), XmlFormatException) << xml;
  }
}

TEST(XmlSerializerTest, WritingAnUndefinedEnumerationValueFailsWithAnErrorLine) {
  SampleState s;
  // The value 3 has no name in this enumeration, and no number is written in its place.
  s.fruit = static_cast<Fruit>(3);
  engine::LogCapture capture;
  // An empty string is the only sign of failure the caller gets, so it must be checked before the
  // result is stored. The log line names the type at fault.
  EXPECT_EQ(SerializationUtility::SerializeToBase64(s, false, nullptr), "");
  EXPECT_TRUE(capture.Contains("Error on Serialization: "));
  EXPECT_TRUE(capture.Contains("Fruit"));
  EXPECT_GE(capture.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace ZK::Serialization
