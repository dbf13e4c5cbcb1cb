/*
 * Every XML text here is read twice: once straight from store bytes and once through a parsed
 * XmlDocument, which serves as the reference. Run gives both readings the same starting dictionary
 * and turns each into an Outcome, so one comparison covers success, entries, error count and
 * exceptions. A table supplies chosen forms, well-formed and broken, and a random round trip
 * supplies what ObjectToXMLStream writes. Where agreement alone would prove too little, the tests
 * also compare with literal entries.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SerializableDictionary.h"
#include "core/save/XmlUtility.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {
namespace {

using StringDictionary = SerializableDictionary<std::string, std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

const std::string kRoot = "SerializableDictionaryOfStringString";
// Three bytes long, which is why substr(3) on a Store result removes exactly the mark.
const std::string kBom = "\xEF\xBB\xBF";

// Key and value are pasted in unescaped, so callers write entities themselves and can also slip in
// markup such as CDATA.
std::string Item(const std::string& k, const std::string& v) {
  return "<item><key><string>" + k + "</string></key><value><string>" + v + "</string></value></item>";
}
std::string Store(const std::string& items) { return kBom + "<" + kRoot + ">" + items + "</" + kRoot + ">"; }

Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The vector keeps iteration order, so comparing two Entries compares the order as well as the
// content.
Entries EntriesOf(const StringDictionary& d) { return Entries(d.begin(), d.end()); }

// What the reading gives: found or not, the entries, the reported problems,
// or that it threw.
struct Outcome {
  bool threw = false;
  bool found = false;
  Entries entries;
  int readErrors = 0;
  // All four fields take part, so a different error count fails a comparison even when the entries
  // match.
  bool operator==(const Outcome&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a failed
  // EXPECT_EQ.
  friend void PrintTo(const Outcome& o, std::ostream* os) {
    *os << (o.threw ? "threw" : o.found ? "found" : "not found") << ", " << o.readErrors << " errors:";
    for (const auto& [k, v] : o.entries) {
      *os << " [" << ::testing::PrintToString(k) << "] = " << ::testing::PrintToString(v);
    }
  }
};

template <class Read>
Outcome Run(Read read) {
  Outcome o;
  StringDictionary d;
  // An entry from before the reading shows whether the old content is dropped or kept; both paths
  // must treat it alike, also when nothing is found or the reading throws.
  d.Add("stale", "x");
  try {
    o.found = read(d);
  } catch (const std::exception&) {
    // The assignment to found never happens when read throws, so found stays false here.
    o.threw = true;
  }
  // Collected after a throw as well, so content left half read is compared too.
  o.entries = EntriesOf(d);
  o.readErrors = d.ReadErrors();
  return o;
}

// Parsing happens inside the callable, so a text that XmlDocument rejects is caught by Run and
// recorded as threw instead of ending the test.
Outcome ThroughDocument(const std::string& xml) {
  return Run([&](StringDictionary& d) { return XmlUtility::DeserializeXML(XmlDocument::Parse(xml), d); });
}
Outcome ThroughStore(const std::string& xml) {
  return Run([&](StringDictionary& d) { return XmlUtility::DeserializeXML(AsBytes(xml), d); });
}

TEST(XmlUtilityStoreReadTest, StoreReadingAgreesWithTheDocumentReaderOnEveryForm) {
  struct Case {
    const char* what;
    std::string xml;
  };
  // The "truncated" row keeps 60 bytes: 3 for the mark, 38 for the root tag, then 6, 5 and 8 for
  // the item, key and string tags. The text therefore stops just before the key's first character.
  const Case cases[] = {
      {"empty root", kBom + "<" + kRoot + " />"},
      {"empty root, open and closed", "<" + kRoot + "></" + kRoot + ">"},
      {"entries", Store(Item("CoreVersion", "1") + Item("Handler", "77u/PFNhdmU+"))},
      {"no byte-order mark", Store(Item("a", "1")).substr(3)},
      {"empty texts", Store(Item("a", "") + "<item><key><string /></key><value><string /></value></item>")},
      {"predefined entities", Store(Item("&lt;k&gt;", "&amp;&quot;&apos;>"))},
      {"character references", Store(Item("&#xA;&#x9;&#xD;", "&#65;&#x1F600;&#xe9;&#XYZ"))},
      {"character references, all taken", Store(Item("&#xA;&#x9;&#xD;", "&#65;&#x1F600;&#xE9;&#x7f;"))},
      {"raw UTF-8 and control bytes", Store(Item("caf\xC3\xA9", "\x01\x7F\xFF>]]>"))},
      {"duplicate key", Store(Item("a", "1") + Item("b", "2") + Item("a", "3") + Item("c", "4"))},
      {"white space between elements", kBom + "<" + kRoot + ">\n  " + Item("a", "1") + "\n</" + kRoot + ">"},
      {"carriage returns", Store(Item("a", "x\r\ny\rz"))},
      {"NUL reference", Store(Item("a", "x&#x0;y"))},
      {"unknown entity", Store(Item("a", "&nbsp;&amp"))},
      {"upper-case hex reference", Store(Item("a", "&#X41;"))},
      {"reference out of range", Store(Item("a", "&#x110000;&#99999999999;"))},
      {"surrogate reference", Store(Item("a", "&#xD800;"))},
      {"CDATA", Store(Item("a", "<![CDATA[<b>&]]>"))},
      {"comment", Store(Item("a", "1") + "<!-- note -->" + Item("b", "2"))},
      {"namespace on the root", "<" + kRoot + " xmlns=\"\">" + Item("a", "1") + "</" + kRoot + ">"},
      {"foreign namespace", "<" + kRoot + " xmlns=\"urn:x\">" + Item("a", "1") + "</" + kRoot + ">"},
      {"trailing white space", Store(Item("a", "1")) + "\n"},
      {"trailing element", Store(Item("a", "1")) + "<other/>"},
      {"foreign element first", kBom + "<other/><" + kRoot + ">" + Item("a", "1") + "</" + kRoot + ">"},
      {"nested in another element", "<wrap>" + Store(Item("a", "1")).substr(3) + "</wrap>"},
      {"element that is not an item", Store(Item("a", "1") + "<extra/>" + Item("b", "2"))},
      {"wrong key type", Store("<item><key><int>2</int></key><value><string>2</string></value></item>")},
      {"empty element without space", Store("<item><key><string/></key><value><string>v</string></value></item>")},
      {"truncated", Store(Item("a", "1")).substr(0, 60)},
      {"a longer root name", "<" + kRoot + "X></" + kRoot + "X>"},
      {"unclosed text", kBom + "<" + kRoot + "><item><key><string>abc"},
      {"no document at all", ""},
  };
  engine::LogCapture quiet;
  for (const Case& c : cases) {
    const Outcome viaDocument = ThroughDocument(c.xml);
    const Outcome viaStore = ThroughStore(c.xml);
    // This asserts agreement only: a row that both readers refuse passes, so a new row does not
    // show which outcome is right.
    EXPECT_EQ(viaStore, viaDocument) << c.what;
  }
  // The forms the store writes give their entries.
  const Outcome read = ThroughStore(Store(Item("&lt;k&gt;", "&amp;&quot;&apos;>") + Item("", "&#xD;&#x1F600;")));
  EXPECT_TRUE(read.found);
  // Literal values catch a mistake that both readers share. The reference &#x1F600; must become
  // the four UTF-8 bytes F0 9F 98 80, and an empty key is a valid entry.
  EXPECT_EQ(read.entries, (Entries{{"<k>", "&\"'>"}, {"", "\r\xF0\x9F\x98\x80"}}));
}

TEST(XmlUtilityStoreReadTest, DuplicateInTheStoreIsReportedOnceByTheDocumentReader) {
  engine::LogCapture capture;
  const Outcome o = ThroughStore(Store(Item("a", "1") + Item("a", "2")));
  EXPECT_TRUE(o.found);
  // The first value wins; the repeated key adds an error but does not make the reading fail.
  EXPECT_EQ(o.entries, (Entries{{"a", "1"}}));
  EXPECT_EQ(o.readErrors, 1);
  EXPECT_EQ(capture.CountContaining("[SDIC] Read Exception "), 1u);
}

TEST(XmlUtilityStoreReadTest, WrittenStoresOfAnyTextReadBackAsTheDocumentReaderReadsThem) {
  // The fixed seed gives the same texts on each run, so a reported round number can be reproduced.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    StringDictionary d;
    const int entries = static_cast<int>(random() % 12);
    const bool withNul = round % 4 == 0;
    for (int i = 0; i < entries; ++i) {
      std::string key = std::to_string(i);
      key.insert(key.begin(), 'k');
      std::string value;
      const std::size_t length = random() % (round % 3 == 0 ? 600 : 40);
      for (std::size_t j = 0; j < length; ++j) {
        const auto c = static_cast<char>(random() % 256);
        // Zero bytes are skipped, not replaced, in three rounds out of four, so a value may be
        // shorter than length.
        if (c == '\0' && !withNul) continue;
        value += c;
      }
      // Adds up to four raw bytes to the key so that keys need escaping too: a value of 7 bytes
      // gives 7 % 5 = 2 of them.
      key += value.substr(0, value.size() % 5);
      d.Set(key, value);
    }
    Bytes stream;
    XmlUtility::ObjectToXMLStream(d, stream);
    const std::string xml(stream.begin(), stream.end());

    const Outcome viaStore = ThroughStore(xml);
    EXPECT_EQ(viaStore, ThroughDocument(xml)) << round;
    // With a NUL reference in the text only the agreement of the two readers is required;
    // otherwise the entries must equal what was written.
    if (xml.find("&#x0;") == std::string::npos) {
      EXPECT_EQ(viaStore.entries, EntriesOf(d)) << round;
    }
  }
}

}  // namespace
}  // namespace ZK::Serialization
