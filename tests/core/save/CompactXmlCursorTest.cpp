/*
 * Holds the compact dictionary reading to the results of the general XML reader. ThroughStore
 * reads the bytes of a store, while ThroughDocument parses the same text into an XmlDocument
 * first; both go through Run, which turns a reading into an Outcome that can be compared.
 * TakenCompact asks separately whether the compact form was accepted, because a refused text must
 * still give the same Outcome through the store path. The texts come from a table of forms and
 * from random dictionaries written by ObjectToXMLStream, and a last test drives the cursor alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/save/CompactXmlCursor.h"
#include "core/save/SerializableDictionary.h"
#include "core/save/XmlUtility.h"
#include "engine/platform/Log.h"

namespace ZK::Serialization {
namespace {

using StringDictionary = SerializableDictionary<std::string, std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

const std::string kRoot = "SerializableDictionaryOfStringString";
// Three bytes long, which is why cases that need a store without the mark cut it off with
// substr(3).
const std::string kBom = "\xEF\xBB\xBF";

// Key and value go in as they are, so a caller passes text that is already escaped, such as &lt;
// for a literal '<'.
std::string Item(const std::string& k, const std::string& v) {
  return "<item><key><string>" + k + "</string></key><value><string>" + v + "</string></value></item>";
}
std::string Store(const std::string& items) { return kBom + "<" + kRoot + ">" + items + "</" + kRoot + ">"; }

Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

Entries EntriesOf(const StringDictionary& d) { return Entries(d.begin(), d.end()); }

// What the reading gives: found or not, the entries, the reported problems,
// or that it threw.
struct Outcome {
  bool threw = false;
  bool found = false;
  Entries entries;
  int readErrors = 0;
  // Compares the members one by one, so the entries must match in order as well as in content.
  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& o, std::ostream* os) {
    *os << (o.threw ? "threw" : o.found ? "found" : "not found") << ", " << o.readErrors << " errors:";
    for (const auto& [k, v] : o.entries) {
      *os << " [" << ::testing::PrintToString(k) << "] = " << ::testing::PrintToString(v);
    }
  }
};

// A thrown std::exception becomes a flag instead of ending the test. Entries and error count are
// taken after a throw too, so two readers must also agree on what a failed reading leaves in the
// dictionary.
template <class Read>
Outcome Run(Read read) {
  Outcome o;
  StringDictionary d;
  // This entry is there before the reading and shows whether a reader drops old contents. A
  // successful reading does: the duplicate test below finds nothing but the entry from its own
  // XML.
  d.Add("stale", "x");
  try {
    o.found = read(d);
  } catch (const std::exception&) {
    o.threw = true;
  }
  o.entries = EntriesOf(d);
  o.readErrors = d.ReadErrors();
  return o;
}

Outcome ThroughDocument(const std::string& xml) {
  return Run([&](StringDictionary& d) { return XmlUtility::DeserializeXML(XmlDocument::Parse(xml), d); });
}
Outcome ThroughStore(const std::string& xml) {
  return Run([&](StringDictionary& d) { return XmlUtility::DeserializeXML(AsBytes(xml), d); });
}
// Asks the compact reader alone, with no document reader to take over. False means the form was
// refused, not that the XML is invalid.
bool TakenCompact(const std::string& xml) {
  StringDictionary d;
  return d.TryReadCompactXml(xml);
}

TEST(CompactXmlCursorTest, StoreReadingAgreesWithTheDocumentReaderOnEveryForm) {
  struct Case {
    const char* what;
    std::string xml;
    // True only for forms the compact reader must accept by itself. A false here still demands the
    // right result from the store path, so widening the accepted forms means changing this flag
    // and keeping the Outcome.
    bool compact;  // read without a document
  };
  // Many refused rows are valid XML that differs slightly from the accepted form, such as
  // <string/> without the space or a newline after the root. The truncated row keeps 60 bytes: 3
  // for the mark, 38 for the root tag and 19 for <item><key><string>, so it stops just before the
  // key text.
  const Case cases[] = {
      {"empty root", kBom + "<" + kRoot + " />", true},
      {"empty root, open and closed", "<" + kRoot + "></" + kRoot + ">", true},
      {"entries", Store(Item("CoreVersion", "1") + Item("Handler", "77u/PFNhdmU+")), true},
      {"no byte-order mark", Store(Item("a", "1")).substr(3), true},
      {"empty texts", Store(Item("a", "") + "<item><key><string /></key><value><string /></value></item>"), true},
      {"predefined entities", Store(Item("&lt;k&gt;", "&amp;&quot;&apos;>")), true},
      {"character references", Store(Item("&#xA;&#x9;&#xD;", "&#65;&#x1F600;&#xe9;&#XYZ")), false},
      {"character references, all taken", Store(Item("&#xA;&#x9;&#xD;", "&#65;&#x1F600;&#xE9;&#x7f;")), true},
      {"raw UTF-8 and control bytes", Store(Item("caf\xC3\xA9", "\x01\x7F\xFF>]]>")), true},
      {"duplicate key", Store(Item("a", "1") + Item("b", "2") + Item("a", "3") + Item("c", "4")), false},
      {"white space between elements", kBom + "<" + kRoot + ">\n  " + Item("a", "1") + "\n</" + kRoot + ">", false},
      {"carriage returns", Store(Item("a", "x\r\ny\rz")), false},
      {"NUL reference", Store(Item("a", "x&#x0;y")), false},
      {"unknown entity", Store(Item("a", "&nbsp;&amp")), false},
      {"upper-case hex reference", Store(Item("a", "&#X41;")), false},
      {"reference out of range", Store(Item("a", "&#x110000;&#99999999999;")), false},
      {"surrogate reference", Store(Item("a", "&#xD800;")), false},
      {"CDATA", Store(Item("a", "<![CDATA[<b>&]]>")), false},
      {"comment", Store(Item("a", "1") + "<!-- note -->" + Item("b", "2")), false},
      {"namespace on the root", "<" + kRoot + " xmlns=\"\">" + Item("a", "1") + "</" + kRoot + ">", false},
      {"foreign namespace", "<" + kRoot + " xmlns=\"urn:x\">" + Item("a", "1") + "</" + kRoot + ">", false},
      {"trailing white space", Store(Item("a", "1")) + "\n", false},
      {"trailing element", Store(Item("a", "1")) + "<other/>", false},
      {"foreign element first", kBom + "<other/><" + kRoot + ">" + Item("a", "1") + "</" + kRoot + ">", false},
      {"nested in another element", "<wrap>" + Store(Item("a", "1")).substr(3) + "</wrap>", false},
      {"element that is not an item", Store(Item("a", "1") + "<extra/>" + Item("b", "2")), false},
      {"wrong key type", Store("<item><key><int>2</int></key><value><string>2</string></value></item>"), false},
      {"empty element without space", Store("<item><key><string/></key><value><string>v</string></value></item>"),
       false},
      {"truncated", Store(Item("a", "1")).substr(0, 60), false},
      {"a longer root name", "<" + kRoot + "X></" + kRoot + "X>", false},
      {"unclosed text", kBom + "<" + kRoot + "><item><key><string>abc", false},
      {"no document at all", "", false},
  };
  engine::LogCapture quiet;
  for (const Case& c : cases) {
    EXPECT_EQ(TakenCompact(c.xml), c.compact) << c.what;
    const Outcome viaDocument = ThroughDocument(c.xml);
    const Outcome viaStore = ThroughStore(c.xml);
    // Compares the whole Outcome, so a text that makes the document reader throw or report errors
    // must do the same through the store.
    EXPECT_EQ(viaStore, viaDocument) << c.what;
  }
  // The forms the store writes are read compact and give their entries.
  const Outcome read = ThroughStore(Store(Item("&lt;k&gt;", "&amp;&quot;&apos;>") + Item("", "&#xD;&#x1F600;")));
  EXPECT_TRUE(read.found);
  // The first pair checks the named entities, the second an empty key and numeric references:
  // &#xD; becomes one carriage return and &#x1F600; the four UTF-8 bytes F0 9F 98 80.
  EXPECT_EQ(read.entries, (Entries{{"<k>", "&\"'>"}, {"", "\r\xF0\x9F\x98\x80"}}));
}

// The compact reader refuses a repeated key, so the document reader handles this store. One error
// and one log line show that the refused attempt adds no report of its own; the first value stays.
TEST(CompactXmlCursorTest, DuplicateInTheStoreIsReportedOnceByTheDocumentReader) {
  engine::LogCapture capture;
  const Outcome o = ThroughStore(Store(Item("a", "1") + Item("a", "2")));
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.entries, (Entries{{"a", "1"}}));
  EXPECT_EQ(o.readErrors, 1);
  EXPECT_EQ(capture.CountContaining("[SDIC] Read Exception "), 1u);
}

TEST(CompactXmlCursorTest, WrittenStoresOfAnyTextReadBackAsTheDocumentReaderReadsThem) {
  // A fixed seed gives the same sequence in each run, so a failing round number can be reproduced.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    StringDictionary d;
    const int entries = static_cast<int>(random() % 12);
    // Zero bytes are let through in every fourth round only, so most rounds can demand a compact
    // reading.
    const bool withNul = round % 4 == 0;
    for (int i = 0; i < entries; ++i) {
      std::string key = std::to_string(i);
      key.insert(key.begin(), 'k');
      std::string value;
      // Every third round allows values of up to 599 bytes, the others up to 39, which mixes long
      // scans with short ones.
      const std::size_t length = random() % (round % 3 == 0 ? 600 : 40);
      for (std::size_t j = 0; j < length; ++j) {
        const auto c = static_cast<char>(random() % 256);
        if (c == '\0' && !withNul) continue;
        value += c;
      }
      // Appends up to four bytes of the value, so that keys carry arbitrary bytes too; a value of
      // 13 bytes lends its first 3.
      key += value.substr(0, value.size() % 5);
      d.Set(key, value);
    }
    Bytes stream;
    XmlUtility::ObjectToXMLStream(d, stream);
    const std::string xml(stream.begin(), stream.end());

    const Outcome viaStore = ThroughStore(xml);
    EXPECT_EQ(viaStore, ThroughDocument(xml)) << round;
    // The compact reader refuses a reference to NUL, as the table above shows. Stores that contain
    // one are held only to agreement with the document reader, the rest must also give back the
    // original entries.
    if (xml.find("&#x0;") == std::string::npos) {
      EXPECT_TRUE(TakenCompact(xml)) << round;
      EXPECT_EQ(viaStore.entries, EntriesOf(d)) << round;
    }
  }
}

TEST(CompactXmlCursorTest, CursorMatchesMarkupAndReadsTextUpToTheNextTag) {
  const std::string xml = kBom + "<a>x &amp; y</a>";
  CompactXmlCursor in(xml);
  // A failed match must leave the position alone, otherwise the right tag on the next line would
  // no longer be found. That <a> matches first also shows that the byte-order mark was skipped.
  EXPECT_FALSE(in.Consume("<b>"));
  EXPECT_TRUE(in.Consume("<a>"));
  // Old content has to be replaced, not appended to.
  std::string text = "old";
  EXPECT_TRUE(in.ReadText(text));
  EXPECT_EQ(text, "x & y");
  EXPECT_FALSE(in.AtEnd());
  EXPECT_TRUE(in.Consume("</a>"));
  EXPECT_TRUE(in.AtEnd());
  // At the end of the input a match fails instead of reading on.
  EXPECT_FALSE(in.Consume(">"));

  // Text that runs to the end is not closed by a tag.
  CompactXmlCursor open("abc");
  EXPECT_FALSE(open.ReadText(text));
  // Long texts cross the wide scanning steps at every offset.
  for (std::size_t n = 0; n < 200; ++n) {
    // Only '<' ends a text properly. An '&' followed by "x>" is no reference, and a carriage
    // return or a zero byte is refused, so each of those must be noticed at every distance from
    // the start.
    for (const char stop : {'<', '&', '\r', '\0'}) {
      std::string body(n, 'Q');
      body += stop;
      body += "x>";
      CompactXmlCursor c(body);
      std::string out;
      const bool read = c.ReadText(out);
      EXPECT_EQ(read, stop == '<') << n;
      if (stop == '<') {
        EXPECT_EQ(out, std::string(n, 'Q'));
      }
    }
  }
}

}  // namespace
}  // namespace ZK::Serialization
