/*
 * Covers the path from an object to stored bytes and back: XML, then optional compression,
 * optional encryption and Base64 or a file. Reading has to undo the same layers, so the tests pass
 * the same compress flag and cipher to both sides, or a wrong flag on purpose. Unreadable text or
 * bytes give the caller's default, while file errors throw. The other tests look at date and time
 * text, helpers for XML documents, the rebuilding of enumeration entries and the tester that
 * compares the XML and JSON forms.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/AutoEnum.h"
#include "core/save/SaveErrors.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/SaveTestTypes.h"
#include "core/save/SerializationTester.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlDateTime.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {
namespace {

using savetest::Inner;

// Shared by the tests that encrypt. 32 bytes is the key length of AES-256 and 16 bytes is the AES
// block length.
const SaveSystem::AesCipher kCipher(Bytes(32, 0x11), Bytes(16, 0x22));

struct Stamped {
  static constexpr const char* XmlName = "Stamped";
  DateTime when;
  std::vector<DateTime> history;
  // One list of members serves writing and reading, and the order of the calls is the order of the
  // elements in the XML.
  template <class V>
  void Fields(V& v) {
    v("when", when);
    v("history", history);
  }
};

TEST(SerializationUtilityTest, UncompressedUnencryptedStateIsBase64OfTheXmlAndReadsBack) {
  const Inner in{4, "four"};
  const std::string text = SerializationUtility::SerializeToBase64(in, false, nullptr);
  // The byte order mark EF BB BF fills exactly one Base64 group of four characters, so every text
  // of this form starts the same way.
  EXPECT_EQ(text.substr(0, 4), "77u/");
  const Bytes xml = SerializationUtility::FromStringBase64(text);
  EXPECT_EQ(std::string(xml.begin(), xml.end()), "\xEF\xBB\xBF<Inner><count>4</count><label>four</label></Inner>");
  EXPECT_EQ(SerializationUtility::DeserializeFromBase64(text, Inner{}, false, nullptr), in);
}

TEST(SerializationUtilityTest, EveryLayerCombinationRoundTrips) {
  const Inner in{7, std::string(5000, 'z')};
  for (const bool compress : {false, true}) {
    // A null cipher means no encryption, which makes four combinations with the two compress
    // values. The cast gives both list elements one pointer type.
    for (const SaveSystem::AesCipher* cipher : {static_cast<const SaveSystem::AesCipher*>(nullptr), &kCipher}) {
      const Bytes bytes = SerializationUtility::SerializeToByteArray(in, compress, cipher);
      ASSERT_FALSE(bytes.empty());
      // The first byte of the gzip signature can be checked only here, because encryption on top
      // would hide it.
      if (compress && !cipher) {
        EXPECT_EQ(bytes[0], 0x1F);
      }
      EXPECT_EQ(SerializationUtility::DeserializeFromByteArray(bytes, Inner{}, compress, cipher), in);
      // The wrong layers give the default.
      EXPECT_EQ(SerializationUtility::DeserializeFromByteArray(bytes, Inner{-1, ""}, !compress, cipher).count, -1);
    }
  }
}

TEST(SerializationUtilityTest, UnreadableTextGivesTheDefaultSilently) {
  const Inner fallback{-1, "default"};
  engine::LogCapture capture;
  // Each text fails at a different stage: nothing at all, no Base64, Base64 of a byte order mark
  // followed by a lone "<", and Base64 of three bytes that are no XML.
  for (const std::string& text : {std::string(), std::string("not Base64 at all"), std::string("77u/PA=="),
                                  SerializationUtility::ToStringBase64(Bytes{1, 2, 3})}) {
    EXPECT_EQ(SerializationUtility::DeserializeFromBase64(text, fallback, false, nullptr), fallback);
    EXPECT_EQ(SerializationUtility::DeserializeFromBase64(text, fallback, true, &kCipher), fallback);
  }
  // Checked after all eight reads: a fallback to the default leaves no line in the log.
  EXPECT_EQ(capture.size(), 0u);
  EXPECT_EQ(SerializationUtility::DeserializeFromBase64(
                SerializationUtility::SerializeToBase64(std::int32_t{42}, false, nullptr), 0, false, nullptr),
            42);
}

TEST(SerializationUtilityTest, FileFormIsTheUnencodedBytes) {
  savetest::TempDataFolder folder;
  const std::string path = (folder.path() / "state.bin").string();
  SerializationUtility::SerializeToFile(Inner{1, "f"}, path, true, &kCipher);
  EXPECT_EQ(SerializationUtility::DeserializeFromFile<Inner>(path, true, &kCipher), (Inner{1, "f"}));
  // A missing file throws instead of giving a default, so callers must check for the file or catch
  // the error. Writing into a folder that does not exist throws as well.
  EXPECT_THROW(SerializationUtility::DeserializeFromFile<Inner>(path + ".missing", true, nullptr), std::runtime_error);
  EXPECT_THROW(SerializationUtility::SerializeToFile(Inner{}, (folder.path() / "no/dir/x").string(), false, nullptr),
               std::runtime_error);
}

TEST(SerializationUtilityTest, Md5AndDeepCopy) {
  // The well-known MD5 test value for "abc", as Base64 of the 16 raw bytes and not of their
  // hexadecimal text.
  EXPECT_EQ(SerializationUtility::GetMD5asBase64(Bytes{'a', 'b', 'c'}), "kAFQmDzST7DWlj99KOF/cg==");
  EXPECT_EQ(SerializationUtility::GetMD5(Bytes{})[0], 0xD4);

  auto original = std::make_unique<Inner>(Inner{3, "deep"});
  auto copy = SerializationExtensions::DeepCopy(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), original.get());
  EXPECT_EQ(*copy, *original);
  // A null pointer is copied to a null pointer, without going through the serializer's default
  // object.
  EXPECT_FALSE(SerializationExtensions::DeepCopy(std::unique_ptr<Inner>()));
}

TEST(SerializationUtilityTest, DateTimesKeepTheirKindAndFraction) {
  // Local times are written with the offset of the machine's zone, so the test has to fix it. In
  // this notation the sign is reversed: "XST-2" lies two hours ahead of UTC, which gives "+02:00"
  // below.
  savetest::ScopedTimeZone zone("XST-2");
  const DateTime utc(2021, 3, 4, 5, 6, 7, 890, DateTimeKind::Utc);
  // One tick is 100 nanoseconds, the seventh decimal of a second and the smallest step the text
  // has to keep.
  const DateTime plain = DateTime(2000, 1, 1, 0, 0, 0).AddTicks(1);
  const DateTime local(2021, 3, 4, 12, 0, 0, DateTimeKind::Local);
  // Trailing zeros of the fraction are dropped, so 890 milliseconds become ".89" and a whole
  // second has no fraction. The ending tells the kind: Z for UTC, an offset for local, nothing for
  // unspecified.
  EXPECT_EQ(XmlText<DateTime>::ToText(utc), "2021-03-04T05:06:07.89Z");
  EXPECT_EQ(XmlText<DateTime>::ToText(plain), "2000-01-01T00:00:00.0000001");
  EXPECT_EQ(XmlText<DateTime>::ToText(local), "2021-03-04T12:00:00+02:00");
  EXPECT_EQ(XmlText<DateTime>::ToText(DateTime(2021, 3, 4, DateTimeKind::Utc)), "2021-03-04T00:00:00Z");

  Stamped s;
  s.when = utc;
  s.history = {plain, local};
  const std::string xml = XmlUtility::ObjectToString(s, false);
  EXPECT_EQ(xml,
            "<Stamped><when>2021-03-04T05:06:07.89Z</when><history><dateTime>2000-01-01T00:00:00.0000001</dateTime>"
            "<dateTime>2021-03-04T12:00:00+02:00</dateTime></history></Stamped>");
  Stamped back;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back));
  // Ticks and kind are compared separately, so a value shifted to another zone or one that lost
  // its kind is caught.
  EXPECT_EQ(back.when.Ticks(), utc.Ticks());
  EXPECT_EQ(back.when.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back.history[0].Ticks(), plain.Ticks());
  EXPECT_EQ(back.history[0].Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(back.history[1].Ticks(), local.Ticks());
  EXPECT_EQ(back.history[1].Kind(), DateTimeKind::Local);

  EXPECT_THROW(XmlText<DateTime>::FromText("03/04/2021"), XmlFormatException);
  const XmlDocument doc =
      XmlUtility::CreateXmlReader(std::string_view("<a><t>2021-03-04T05:06:07Z</t><e/><x>no</x></a>"));
  const pugi::xml_node a = doc.Root().child("a");
  ASSERT_TRUE(XmlUtility::GetDateTime(a.child("t")));
  EXPECT_EQ(XmlUtility::GetDateTime(a.child("t"))->Ticks(), DateTime(2021, 3, 4, 5, 6, 7).Ticks());
  // An empty element, text that is no date and a missing node all give no value, whereas FromText
  // throws on bad text.
  EXPECT_FALSE(XmlUtility::GetDateTime(a.child("e")));
  EXPECT_FALSE(XmlUtility::GetDateTime(a.child("x")));
  EXPECT_FALSE(XmlUtility::GetDateTime(a.child("missing")));
  EXPECT_THROW(XmlText<DateTime>::FromText("2021-13-04T00:00:00"), XmlFormatException);
  SerializableDictionary<savetest::Fruit, DateTime> byFruit;
  byFruit.Add(savetest::Fruit::Pear, utc);
  // The root name uses the type name DateTime, but the element around the value uses the XML name
  // dateTime.
  EXPECT_EQ(XmlUtility::ObjectToString(byFruit, false),
            "<SerializableDictionaryOfFruitDateTime><item><key><Fruit>Pear</Fruit></key><value><dateTime>"
            "2021-03-04T05:06:07.89Z</dateTime></value></item></SerializableDictionaryOfFruitDateTime>");
}

TEST(SerializationUtilityTest, DocumentHelpers) {
  XmlDocument doc = XmlUtility::CreateXmlReader(std::string_view(
      "<root><item name=\"sku_gem\" tag=\"a1\"/><item name=\"sku_coin\"/><empty/><full>x</full></root>"));
  const auto items = XmlUtility::FindNodes(doc, "/root/item");
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 2u);
  // A malformed XPath expression gives no result and does not let an exception out.
  EXPECT_FALSE(XmlUtility::FindNodes(doc, "/root/[bad"));
  EXPECT_FALSE(XmlUtility::FindNode(doc, "/root/none"));
  EXPECT_EQ(XmlUtility::ReadAttributeValue(doc, "/root", "item", "name", "sku_c"),
            std::optional<std::string>("sku_coin"));
  // Both items match "sku_", and each whole value is replaced, not just the matching part. That is
  // why "sku_g" finds nothing afterwards.
  EXPECT_TRUE(XmlUtility::ReplaceAttributeValue(doc, "/root", "item", "name", "sku_", "sku_new"));
  EXPECT_EQ(XmlUtility::ReadAttributeValue(doc, "/root", "item", "name", "sku_g"), std::nullopt);
  EXPECT_TRUE(XmlUtility::ChangeNode(doc, "/root/empty", "filled"));
  // A node that already has text is refused and keeps it; only the empty one above was filled.
  EXPECT_FALSE(XmlUtility::ChangeNode(doc, "/root/full", "no"));
  EXPECT_EQ(
      XmlUtility::DocumentToString(doc),
      "<root><item name=\"sku_new\" tag=\"a1\"/><item name=\"sku_new\"/><empty>filled</empty><full>x</full></root>");

  const auto text = XmlUtility::XMLToBase64Array(doc, true, &kCipher);
  ASSERT_TRUE(text);
  const auto back = XmlUtility::XMLFromBase64(*text, true, &kCipher);
  ASSERT_TRUE(back);
  EXPECT_EQ(XmlUtility::DocumentToString(*back), XmlUtility::DocumentToString(doc));
  // Two kinds of failure: wrong layers or empty text give no document, while text that is not
  // Base64 throws.
  EXPECT_FALSE(XmlUtility::XMLFromBase64(*text, false, &kCipher));
  EXPECT_FALSE(XmlUtility::XMLFromBase64("", true, nullptr));
  EXPECT_THROW(XmlUtility::XMLFromBase64("%%%", true, nullptr), SaveSystem::CorruptDataException);
}

TEST(SerializationUtilityTest, AutoEnumRebuildsIdsFromNames) {
  AutoEnum e;
  e.Add(EnumEntry{true, "B", 7});
  e.Add(EnumEntry{false, "C", 9});
  e.Add(EnumEntry{true, "Gone", 1});
  // An ID becomes the name's position in the new list: B gets 1 and C gets 2, whatever they had
  // before. Known entries keep their order and their inUse flag, Gone is dropped because its name
  // is not listed, and the new name A is added at the end with ID 0.
  e.RebuildFrom({"A", "B", "C"});
  ASSERT_EQ(e.Count(), 3u);
  EXPECT_EQ(e[0].name, "B");
  EXPECT_EQ(e[0].ID, 1);
  EXPECT_EQ(e[1].name, "C");
  EXPECT_EQ(e[1].ID, 2);
  EXPECT_FALSE(e[1].inUse);
  EXPECT_EQ(e[2].name, "A");
  EXPECT_EQ(e[2].ID, 0);
  // A fresh entry starts with the lowest 32-bit value, which no position in a name list can equal.
  EXPECT_EQ(EnumEntry{}.ID, std::numeric_limits<std::int32_t>::min());
  AutoEnum none;
  EXPECT_EQ(none.Count(), 0u);
  EXPECT_EQ(none.begin(), none.end());
}

TEST(SerializationUtilityTest, TesterAgreesForXmlAndJsonForms) {
  SerializationTester<Inner> tester;
  EXPECT_TRUE(tester.Validate(Inner{5, "x"}));
  // The tester keeps the indented form of the XML, not the compact one used for storing.
  EXPECT_EQ(tester.xml, "<Inner>\n\t<count>5</count>\n\t<label>x</label>\n</Inner>");
  ASSERT_TRUE(tester.outputJson);
  EXPECT_EQ(*tester.outputJson, (Inner{5, "x"}));
  EXPECT_TRUE(SerializationTester<Inner>::Equals(Inner{1, "a"}, Inner{1, "a"}));
  EXPECT_FALSE(SerializationTester<Inner>::Equals(Inner{1, "a"}, Inner{1, "b"}));
}

}  // namespace
}  // namespace ZK::Serialization
