/*
 * Checks the XML form of the dictionary in both directions: exact text, order of entries, key and
 * value types, and what happens when an item cannot be read or written. The tests go through
 * XmlUtility, with texts put together by hand where the input has to be broken. Item faults do not
 * fail the call; they show up in ReadErrors and in the captured log. The last test uses a subclass
 * to put its own element behind the items.
 */
#include <gtest/gtest.h>

#include "core/save/SaveTestTypes.h"
#include "core/save/SerializableDictionary.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {
namespace {

using savetest::DictionaryState;
using savetest::Fruit;
using savetest::Inner;
using StringDictionary = SerializableDictionary<std::string, std::string>;

TEST(SerializableDictionaryTest, CoreVersionEntryHasTheCompactForm) {
  StringDictionary d;
  d.Add("CoreVersion", "1");
  EXPECT_EQ(XmlUtility::ObjectToString(d, false),
            "<SerializableDictionaryOfStringString><item><key><string>CoreVersion</string></key>"
            "<value><string>1</string></value></item></SerializableDictionaryOfStringString>");

  Bytes stream;
  XmlUtility::ObjectToXMLStream(d, stream);
  // Stops the test here if the stream is too short, since the iterator arithmetic below skips
  // three bytes. Those are the UTF-8 byte order mark, which the string form does not carry.
  ASSERT_GE(stream.size(), 3u);
  EXPECT_EQ(stream[0], 0xEF);
  EXPECT_EQ(stream[1], 0xBB);
  EXPECT_EQ(stream[2], 0xBF);
  EXPECT_EQ(std::string(stream.begin() + 3, stream.end()), XmlUtility::ObjectToString(d, false));
}

TEST(SerializableDictionaryTest, EmptyDictionaryIsTheRootAloneAndReadsBackEmpty) {
  StringDictionary empty;
  const std::string xml = XmlUtility::ObjectToString(empty, false);
  EXPECT_EQ(xml, "<SerializableDictionaryOfStringString />");
  for (const char* text : {"<SerializableDictionaryOfStringString />",
                           "<SerializableDictionaryOfStringString></SerializableDictionaryOfStringString>",
                           "<SerializableDictionaryOfStringString>\n</SerializableDictionaryOfStringString>"}) {
    StringDictionary back;
    // The old entry shows that reading replaces the content: without a reset, Count would be 1
    // after reading an empty root.
    back.Add("stale", "x");
    ASSERT_TRUE(XmlUtility::StringToObject(text, back)) << text;
    EXPECT_EQ(back.Count(), 0u) << text;
  }
}

TEST(SerializableDictionaryTest, KeepsInsertionOrderThroughWriteAndRead) {
  StringDictionary d;
  for (const char* k : {"zeta", "alpha", "mid", "beta"}) d.Add(k, std::string(k) + "!");
  // Setting an existing key keeps its place, while a new key goes to the end: zeta, alpha, mid,
  // beta loses mid and then gains omega last.
  d.Set("alpha", "changed");
  d.Remove("mid");
  d.Set("omega", "new");
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"zeta", "alpha", "beta", "omega"}));

  StringDictionary back;
  ASSERT_TRUE(XmlUtility::StringToObject(XmlUtility::ObjectToString(d, false), back));
  EXPECT_EQ(back.Keys(), d.Keys());
  EXPECT_EQ(back.At("alpha"), "changed");
  EXPECT_EQ(back.ReadErrors(), 0);
  EXPECT_THROW(d.Add("zeta", "again"), std::invalid_argument);
}

TEST(SerializableDictionaryTest, EveryShapeRoundTrips) {
  DictionaryState s;
  s.byNumber.Add(-3, Inner{1, "one"});
  s.counts.Add(Fruit::Pear, 4);
  s.counts.Add(Fruit::Apple, 0);
  s.byFruit.Add(Fruit::Plum, Inner{2, ""});
  s.byName.Add("k", 7);
  // An empty string is a valid key and has to survive as an empty element.
  s.fruitByName.Add("", Fruit::Plum);
  // This key does not fit a signed 32-bit integer, so it fails if it passes through one on the
  // way.
  s.fruitByRank.Add(4000000000u, Fruit::Pear);
  s.byTutorial.Add(TutorialID("ftue"), Fruit::Apple);

  const std::string xml = XmlUtility::ObjectToString(s, false);
  EXPECT_NE(xml.find("<counts><item><key><Fruit>Pear</Fruit></key><value><int>4</int></value></item>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<byNumber><item><key><int>-3</int></key><value><Inner><count>1</count>"), std::string::npos);
  EXPECT_NE(xml.find("<key><TutorialID>ftue</TutorialID></key>"), std::string::npos);

  DictionaryState back;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back));
  EXPECT_EQ(back.byNumber.At(-3), (Inner{1, "one"}));
  EXPECT_EQ(back.counts.Keys(), (std::vector<Fruit>{Fruit::Pear, Fruit::Apple}));
  EXPECT_EQ(back.byFruit.At(Fruit::Plum), (Inner{2, ""}));
  EXPECT_EQ(back.byName.At("k"), 7);
  EXPECT_EQ(back.fruitByName.At(""), Fruit::Plum);
  EXPECT_EQ(back.fruitByRank.At(4000000000u), Fruit::Pear);
  EXPECT_EQ(back.byTutorial.At(TutorialID("ftue")), Fruit::Apple);
  // Comparing the second writing with the first covers the members and the order that the checks
  // above leave out.
  EXPECT_EQ(XmlUtility::ObjectToString(back, false), xml);
}

// Builds one item of a string dictionary. Key and value are pasted in without escaping, so pass
// only text free of markup characters.
std::string Item(const std::string& k, const std::string& v) {
  return "<item><key><string>" + k + "</string></key><value><string>" + v + "</string></value></item>";
}

// A repeated key costs only its own item: of a, b, a, c the first a keeps its value "1", the
// second adds one error, and c is still read.
TEST(SerializableDictionaryTest, DuplicateKeyIsReportedAndSkippedAndReadingGoesOn) {
  const std::string xml = "<SerializableDictionaryOfStringString>" + Item("a", "1") + Item("b", "2") + Item("a", "3") +
                          Item("c", "4") + "</SerializableDictionaryOfStringString>";
  engine::LogCapture capture;
  StringDictionary d;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, d));
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(d.At("a"), "1");
  EXPECT_EQ(d.ReadErrors(), 1);
  EXPECT_EQ(capture.CountContaining("[SDIC] Read Exception "), 1u);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

// Unlike a duplicate, an item with a missing or wrongly typed part ends the loop. The valid item z
// stands behind each broken one, so it would appear in the keys if reading went on.
TEST(SerializableDictionaryTest, BrokenItemEndsTheReadingAndKeepsWhatWasRead) {
  const std::string tail = Item("z", "9") + "</SerializableDictionaryOfStringString>";
  const std::string broken[] = {
      "<item><key><string>b</string></key></item>",                             // no value
      "<item><value><string>2</string></value></item>",                         // no key
      "<item><key><int>2</int></key><value><string>2</string></value></item>",  // wrong key type
      "<item><key><string>b</string></key><value><int>2</int></value></item>",  // wrong value type
  };
  for (const std::string& bad : broken) {
    engine::LogCapture capture;
    StringDictionary d;
    // The call still reports success, so a caller who needs to know about lost entries has to look
    // at ReadErrors.
    ASSERT_TRUE(XmlUtility::StringToObject("<SerializableDictionaryOfStringString>" + Item("a", "1") + bad + tail, d));
    EXPECT_EQ(d.Keys(), std::vector<std::string>{"a"}) << bad;
    EXPECT_EQ(d.ReadErrors(), 1);
    EXPECT_EQ(capture.CountContaining("[SDIC] Read Exception "), 1u) << bad;
  }
  // Reading stops at the first element that is not an item.
  StringDictionary d;
  ASSERT_TRUE(
      XmlUtility::StringToObject("<SerializableDictionaryOfStringString>" + Item("a", "1") + "<extra/>" + tail, d));
  EXPECT_EQ(d.Keys(), std::vector<std::string>{"a"});
}

TEST(SerializableDictionaryTest, WriteFailureIsReportedAndTheXmlStaysWellFormed) {
  SerializableDictionary<Fruit, std::int32_t> d;
  d.Add(Fruit::Pear, 1);
  // The enumeration has no name for 9, so this entry's key cannot be written as text.
  d.Add(static_cast<Fruit>(9), 2);
  engine::LogCapture capture;
  const std::string xml = XmlUtility::ObjectToString(d, false);
  EXPECT_EQ(capture.CountContaining("[SDIC] Write Exception "), 1u);
  SerializableDictionary<Fruit, std::int32_t> back;
  // Reading the result back proves that the failed entry left neither an open element nor half an
  // item behind: only Pear returns.
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back)) << xml;
  EXPECT_EQ(back.Keys(), std::vector<Fruit>{Fruit::Pear});
}

// A subclass that keeps more after the items.
class TaggedDictionary : public SerializableDictionary<std::string, std::int32_t> {
 public:
  // Takes the place of the root name that would otherwise be put together from the key and value
  // types.
  static constexpr const char* XmlName = "TaggedDictionary";
  std::string tag;

 protected:
  void WriteMoreXML(XmlWriter& writer) const override { writer.WriteElementString("tag", tag); }
  // Runs with the reader standing behind the last item. The name check leaves the tag as it was
  // when some other element, or none, follows.
  void ReadMoreXML(XmlReader& reader) override {
    if (reader.IsStartElement("tag")) tag = XmlReader::TextOf(reader.Current());
  }
};

TEST(SerializableDictionaryTest, SubclassesAddElementsAfterTheItems) {
  TaggedDictionary d;
  d.Add("x", 1);
  d.tag = "slot 2";
  const std::string xml = XmlUtility::ObjectToString(d, false);
  // The tag comes after the items because reading the items stops at the first element of another
  // name.
  EXPECT_EQ(xml,
            "<TaggedDictionary><item><key><string>x</string></key><value><int>1</int></value></item>"
            "<tag>slot 2</tag></TaggedDictionary>");
  TaggedDictionary back;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back));
  EXPECT_EQ(back.tag, "slot 2");
  EXPECT_EQ(back.At("x"), 1);
}

}  // namespace
}  // namespace ZK::Serialization
