/*
 * Tests SecureStorage from typed values down to the preference text: entries become XML, then
 * optionally gzip and AES, and last Base64 under the key _secured_. A test configures a store,
 * calls Initialize, changes entries and calls Save, then often reads the result through a second
 * store. PlayerPrefs is shared by all stores in a test, which lets the tests plant or damage a
 * stored value behind a store's back. The damage tests build their values with a cipher recovered
 * separately from the keys, so they can break one layer and leave the outer ones sound.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>

#include "core/save/ByteEncoding.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/SaveTestTypes.h"
#include "core/save/SecureStorage.h"
#include "core/save/ZipUtility.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZK::SaveSystem {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

constexpr const char* kKey2 = "Xy7Qp2Lm9Z";

// key1 made once per run, as the key generator makes it.
const std::string& TestKey1() {
  // Stores in the same run must share this key, or one could not read what another wrote.
  static const std::string key1 = ByteEncoding::ToBase64(AESEncryption::GenerateKey(kKey2));
  return key1;
}

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Reads the lowest byte first: 01 02 00 00 gives 513. The caller must make sure that four bytes
// exist from at on. The bytes are widened before the shift so that the top one cannot overflow a
// signed int.
std::uint32_t LE32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

// The cipher recovered from the two keys without going through the store.
AesCipher CipherFromKeys(const std::string& key1, const std::string& key2) {
  Bytes mixed = ByteEncoding::FromBase64(key1);
  // key2 is repeated over the whole length: with its ten characters, byte 12 is combined with
  // key2[2].
  for (std::size_t j = 0; j < mixed.size(); ++j) mixed[j] ^= static_cast<std::uint8_t>(key2[j % key2.size()]);
  const std::string text(mixed.begin(), mixed.end());
  // The bar is not a Base64 character, so the first one found must be the divider between the two
  // encoded parts.
  const auto bar = text.find('|');
  return AesCipher(ByteEncoding::FromBase64(text.substr(0, bar)), ByteEncoding::FromBase64(text.substr(bar + 1)));
}

class SecureStorageTest : public ::testing::Test {
 protected:
  // Must run before Initialize. With both keys set here, a test depends neither on the environment
  // nor on a key file.
  void Configure(SecureStorage& s, bool encrypted = true, bool compressed = true) {
    s.key1 = TestKey1();
    s.key2 = kKey2;
    s.encrypted = encrypted;
    s.compressed = compressed;
    s.keyFolder = folder.str();
  }
  // Reads the preference itself, not the store's entries, so it shows what was really written.
  std::string Stored(const std::string& key = "_secured_") { return PlayerPrefs::GetString(key, ""); }

  savetest::TempDataFolder folder;
};

TEST_F(SecureStorageTest, NoStoredValueGivesAnEmptyStore) {
  SecureStorage s;
  Configure(s);
  EXPECT_FALSE(s.IsInitialized());
  s.Initialize();
  EXPECT_TRUE(s.IsInitialized());
  EXPECT_FALSE(s.HasSaveData());
  EXPECT_EQ(s.Data()->Count(), 0u);
  EXPECT_FALSE(s.HasChanged());
  // With no change there is nothing to write, so Save reports false and leaves no key behind.
  EXPECT_FALSE(s.Save(true));
  EXPECT_FALSE(PlayerPrefs::HasKey("_secured_"));
}

TEST_F(SecureStorageTest, WrittenValueHasEveryLayer) {
  // POSIX zone strings count westward, so XST-3 lies three hours east of UTC and its offset is
  // plus 10800 seconds.
  const std::pair<const char*, std::int64_t> zones[] = {{"UTC0", 0}, {"XST-3", 3 * 3600}};
  for (const auto& [tz, offset] : zones) {
    savetest::ScopedTimeZone zone(tz);
    SecureStorage s;
    Configure(s);
    s.Initialize();
    s.SetString("CoreVersion", "1");
    // The clock is read on both sides of the save because the second may change in between.
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(s.Save(true));
    const std::time_t after = std::time(nullptr);

    const Bytes cipherText = ByteEncoding::FromBase64(Stored());
    const AesCipher cipher = CipherFromKeys(TestKey1(), kKey2);
    const Bytes gz = AESEncryption::Decrypt(cipherText, &cipher);
    // 10 header bytes, 24 comment characters, a closing zero and 8 trailer bytes make 43, so there
    // must be more than that for any compressed data.
    ASSERT_GT(gz.size(), 43u);
    // The gzip signature, the deflate method, and a flag byte with only the comment bit set.
    EXPECT_EQ(Bytes(gz.begin(), gz.begin() + 4), (Bytes{0x1F, 0x8B, 0x08, 0x10})) << tz;
    // The time stamp holds local time, not UTC: in the second zone a save at UTC second 1000 would
    // be stamped 11800.
    const auto stamp = static_cast<std::int32_t>(LE32(gz, 4));
    EXPECT_GE(stamp, before + offset) << tz;
    EXPECT_LE(stamp, after + offset) << tz;
    EXPECT_EQ(gz[8], 0x00);
    EXPECT_EQ(gz[9], 0xFF);

    const Bytes xml = savetest::GunzipWithZlib(gz);
    // An MD5 sum has 16 bytes, which Base64 turns into 24 characters: offsets 10 to 33, with the
    // ending zero at 34.
    const std::string comment(gz.begin() + 10, gz.begin() + 34);
    EXPECT_EQ(comment, ByteEncoding::MD5asBase64(xml.data(), xml.size()));
    EXPECT_EQ(gz[34], 0x00);
    // The trailer holds the CRC and then the length, both of the uncompressed XML.
    EXPECT_EQ(LE32(gz, gz.size() - 8), crc32_z(0, xml.data(), xml.size()));
    EXPECT_EQ(LE32(gz, gz.size() - 4), xml.size());
    EXPECT_EQ(std::string(xml.begin(), xml.end()),
              "\xEF\xBB\xBF<SerializableDictionaryOfStringString><item><key><string>CoreVersion</string></key>"
              "<value><string>1</string></value></item></SerializableDictionaryOfStringString>");
    // The default of -1 tells a missing entry from a stored 0, which stands for the main key.
    EXPECT_EQ(PlayerPrefs::GetInt("_secured__LastSlot", -1), 0);
  }
}

TEST_F(SecureStorageTest, WithoutEncryptionAndCompressionTheValueIsBase64OfTheXml) {
  SecureStorage s;
  Configure(s, false, false);
  s.Initialize();
  s.SetInt("CoreVersion", 1);
  ASSERT_TRUE(s.Save(true));
  const std::string stored = Stored();
  // The three bytes of the UTF-8 byte order mark fill exactly one Base64 group, so they show as
  // these four characters whatever follows.
  EXPECT_EQ(stored.substr(0, 4), "77u/");
  const Bytes xml = ByteEncoding::FromBase64(stored);
  EXPECT_EQ(std::string(xml.begin(), xml.end()),
            "\xEF\xBB\xBF<SerializableDictionaryOfStringString><item><key><string>CoreVersion</string></key>"
            "<value><string>1</string></value></item></SerializableDictionaryOfStringString>");
}

TEST_F(SecureStorageTest, EntriesSurviveARestart) {
  {
    SecureStorage s;
    Configure(s);
    s.Initialize();
    // Markup characters and quotes show that text is escaped on the way out and restored on the
    // way in.
    s.SetString("a", "text with <xml> & \"quotes\"");
    s.SetInt("n", -42);
    s.SetFloat("f", 0.1f);
    s.SetBool("b", true);
    s.SetObject("rec", savetest::Inner{3, "in"});
    ASSERT_TRUE(s.Save(true));
  }
  // Plays the restart: the first store is gone and the preferences are opened again before the
  // second one reads.
  folder.Reopen();
  SecureStorage s;
  Configure(s);
  s.Initialize();
  EXPECT_TRUE(s.HasSaveData());
  // Keys come back in the order they were first set, not sorted.
  EXPECT_EQ(s.GetKeys(), (std::vector<std::string>{"a", "n", "f", "b", "rec"}));
  EXPECT_EQ(s.GetString("a", ""), "text with <xml> & \"quotes\"");
  EXPECT_EQ(s.GetInt("n", 0), -42);
  EXPECT_EQ(s.GetFloat("f", 0), 0.1f);
  EXPECT_TRUE(s.GetBool("b", false));
  // An object is stored as text in an entry of its own: Base64 of XML that again starts with the
  // byte order mark.
  EXPECT_EQ(s.GetString("rec", "").substr(0, 4), "77u/");
  EXPECT_EQ(s.GetObject("rec", savetest::Inner{}), (savetest::Inner{3, "in"}));
  EXPECT_EQ(s.GetObject("missing", savetest::Inner{9, "d"}), (savetest::Inner{9, "d"}));
}

TEST_F(SecureStorageTest, SlotValueIsReadAndTheNextWriteGoesToTheMainKey) {
  {
    SecureStorage writer;
    Configure(writer);
    writer.Initialize();
    writer.SetString("from", "slot2");
    ASSERT_TRUE(writer.Save(true));
  }
  // Rebuilds the state of a save in slot 2: the value sits under the slot's key, the main key is
  // gone and the slot number points to it.
  PlayerPrefs::SetString("_secured__2", Stored());
  PlayerPrefs::DeleteKey("_secured_");
  PlayerPrefs::SetInt("_secured__LastSlot", 2);

  SecureStorage s;
  Configure(s);
  s.Initialize();
  EXPECT_EQ(s.PreferenceKey(), "_secured__2");
  EXPECT_TRUE(s.HasSaveData());
  EXPECT_EQ(s.GetString("from", ""), "slot2");
  s.SetString("more", "x");
  // The save moves the data to the main key and sets the slot number back to 0, so the next start
  // looks there.
  ASSERT_TRUE(s.Save(true));
  EXPECT_TRUE(PlayerPrefs::HasKey("_secured_"));
  EXPECT_EQ(PlayerPrefs::GetInt("_secured__LastSlot", -1), 0);
  EXPECT_EQ(s.PreferenceKey(), "_secured_");

  PlayerPrefs::SetInt("_secured__LastSlot", 3);
  s.ResetToFirstSlot();
  EXPECT_EQ(PlayerPrefs::GetInt("_secured__LastSlot", -1), 0);
  // The slot number's name must be built from the base key. Built from the current slot's key, it
  // would leave this stray entry.
  EXPECT_FALSE(PlayerPrefs::HasKey("_secured__3_LastSlot"));
}

TEST_F(SecureStorageTest, SaveWritesOnlyAfterAChange) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetString("k", "v");
  ASSERT_TRUE(s.Save(true));
  // Any write would replace this text, so finding it again proves that nothing was written.
  PlayerPrefs::SetString("_secured_", "sentinel");
  EXPECT_FALSE(s.Save(true));
  EXPECT_EQ(Stored(), "sentinel");

  // Removing a key that is not there counts as no change.
  s.DeleteKey("absent");
  EXPECT_EQ(Stored(), "sentinel");
  // Removing a real key writes at once, without a call to Save, and so leaves no pending change.
  s.DeleteKey("k");
  EXPECT_NE(Stored(), "sentinel");
  EXPECT_FALSE(s.HasKey("k"));
  EXPECT_FALSE(s.HasChanged());
}

TEST_F(SecureStorageTest, TypedReadsFallBackToTheirDefaults) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetString("abc", "abc");
  s.SetString("one", "1");
  s.SetString("two", "2");
  // One above the largest 32-bit signed integer: it must give the default and not wrap to a
  // negative number.
  s.SetString("big", "2147483648");
  s.SetString("spaced", " 12 ");
  EXPECT_EQ(s.GetInt("abc", 7), 7);
  EXPECT_EQ(s.GetInt("big", 7), 7);
  EXPECT_EQ(s.GetInt("spaced", 7), 12);
  EXPECT_EQ(s.GetFloat("abc", 2.5f), 2.5f);
  EXPECT_FALSE(s.GetBool("never", false));
  EXPECT_TRUE(s.GetBool("never", true));
  EXPECT_TRUE(s.GetBool("one", false));
  // Text other than a known truth value yields whichever default was passed, so both defaults are
  // tried with the same entry.
  EXPECT_TRUE(s.GetBool("two", true));
  EXPECT_FALSE(s.GetBool("two", false));
  // The second argument is the start value of a missing counter: 10 becomes 11. The next call goes
  // on from the stored 11 and ignores it.
  EXPECT_EQ(s.IncrementCounter("runs", 10), 11);
  EXPECT_EQ(s.IncrementCounter("runs", 10), 12);
  EXPECT_EQ(s.GetString("runs", ""), "12");
}

TEST_F(SecureStorageTest, TimestampsRoundTripAndBadTextGivesTheDefault) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  const DateTime when(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
  const DateTime fallback(2000, 1, 1, DateTimeKind::Utc);
  s.SetTimestamp("t", when);
  // The binary form carries the kind along with the ticks, which is why the kind can be checked
  // after reading.
  EXPECT_EQ(s.GetString("t", ""), std::to_string(when.ToBinary()));
  EXPECT_EQ(s.GetTimestamp("t", fallback).Ticks(), when.Ticks());
  EXPECT_EQ(s.GetTimestamp("t", fallback).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(s.GetTimestamp("unset", fallback).Ticks(), fallback.Ticks());
  s.SetString("zero", "0");
  EXPECT_EQ(s.GetTimestamp("zero", fallback).Ticks(), fallback.Ticks());

  s.SetString("text", "yesterday");
  // Capturing starts after the unset and zero reads, so the single error belongs to the text that
  // is no number.
  LogCapture capture;
  EXPECT_EQ(s.GetTimestamp("text", fallback).Ticks(), fallback.Ticks());
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

// Decimal comma, as a German device has it.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: under this locale a stream would print 1234.25 as 1.234,25.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(SecureStorageTest, FloatsAreStoredInTheInvariantFormUnderAnyLocale) {
  // The new locale owns the facet, so it is not deleted here. The global locale reaches the whole
  // process and must be put back at the end; the checks in between are EXPECT ones, which do not
  // return early.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetFloat("f", 1.5f);
  s.SetFloat("g", 1234.25f);
  EXPECT_EQ(s.GetString("f", ""), "1.5");
  EXPECT_EQ(s.GetString("g", ""), "1234.25");
  EXPECT_EQ(s.GetFloat("f", 0), 1.5f);
  s.SetString("comma", "1,5");
  // The comma form is refused outright, not read as 15 or as 1.5.
  EXPECT_EQ(s.GetFloat("comma", -1), -1);
  std::locale::global(previous);
}

// A ciphertext of plain under a key other than right's that right's padding
// check refuses (a wrong key passes it by chance about once in 256 tries).
Bytes UnderAWrongKey(const Bytes& plain, const AesCipher& right) {
  for (std::size_t j = 0;; ++j) {
    AesCipher other = right;
    // Changes one key byte per try, with mask 1 on the first pass over the key and 2 on the next,
    // so that later tries use different keys.
    other.Key[j % other.Key.size()] ^= static_cast<std::uint8_t>(1 + j / other.Key.size());
    const Bytes cipherText = AESEncryption::Encrypt(plain, other);
    try {
      // The plain text is not looked at: only a refusal ends the loop, and a key that passes by
      // chance leads to another try.
      AESEncryption::Decrypt(cipherText, &right);
    } catch (const std::exception&) {
      return cipherText;
    }
  }
}

// The main file's JSON reads but its save does not decode whole: the game
// starts from the backup (the save before), and no save of that session may
// make the damaged file the backup.
TEST_F(SecureStorageTest, DamagedSaveInTheMainFileStartsFromTheBackup) {
  const AesCipher cipher = CipherFromKeys(TestKey1(), kKey2);
  auto encrypted = [&](const Bytes& plain) { return ByteEncoding::ToBase64(AESEncryption::Encrypt(plain, cipher)); };
  auto gzip = [](std::string_view text) {
    return ZipUtility::GzipMember(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), 0);
  };
  const std::string xml =
      "\xEF\xBB\xBF<SerializableDictionaryOfStringString><item><key><string>a</string></key>"
      "<value><string>1</string></value></item><item><key><string>b</string></key>"
      "<value><string>2</string></value></item></SerializableDictionaryOfStringString>";
  const std::filesystem::path backupFile = folder.path() / "prefs.json.bak";
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  const Case cases[] = {
      {"one character changed halfway",
       [](std::string v) {
         char& c = v[v.size() / 2];
         // Picks a letter that differs from the present one, so the text is changed whatever stood
         // there.
         c = c == 'A' ? 'B' : 'A';
         return v;
       }},
      {"cut short", [](std::string v) { return v.substr(0, v.size() / 2); }},
      {"another folder's key", [&](std::string) { return ByteEncoding::ToBase64(UnderAWrongKey(gzip(xml), cipher)); }},
      {"XML cut short", [&](std::string) { return encrypted(gzip(xml.substr(0, xml.size() - 60))); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the backup and the set-aside file of the case before, which would upset the counts
    // below.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    folder.Reopen();
    {
      SecureStorage first;
      Configure(first);
      first.Initialize();
      first.SetString("progress", "all");
      ASSERT_TRUE(first.Save(true));
    }
    // Saved once more by the preference store, so that the backup holds the
    // good save and only the main file the damaged one.
    const std::string damaged = c.damage(Stored());
    PlayerPrefs::SetString("_secured_", damaged);
    ASSERT_TRUE(PlayerPrefs::Save());
    folder.Reopen();

    LogCapture capture;
    SecureStorage s;
    Configure(s);
    s.Initialize();
    EXPECT_EQ(s.GetString("progress", ""), "all");
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_EQ(capture.CountContaining("; starting from the backup " + backupFile.string()), 1u);

    // Two saves, because one save moves the file before it into the backup. After the second, the
    // backup must hold the first save of this session and not the damaged text.
    s.SetString("session", "1");
    ASSERT_TRUE(s.Save(true));
    s.SetString("session", "2");
    ASSERT_TRUE(s.Save(true));
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) != 0) continue;
      ++keptAside;
      // The damaged file is kept whole under a name of its own, with its value unchanged.
      const auto kept = engine::PreferenceStore::ReadFile(entry.path().string());
      EXPECT_EQ(kept.GetString("_secured_"), damaged);
    }
    EXPECT_EQ(keptAside, 1);
    // The backup is now the first save of this session: what loaded.
    SecureStorage::Dictionary backup;
    // Starts as true so that the check below proves Decode cleared it.
    bool partial = true;
    ASSERT_TRUE(s.Decode(engine::PreferenceStore::ReadFile(backupFile.string()).GetString("_secured_"), backup, partial));
    EXPECT_FALSE(partial);
    ASSERT_NE(backup.Find("progress"), nullptr);
    EXPECT_EQ(*backup.Find("progress"), "all");
    // The whole file was set aside, so no second copy is needed inside the preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("_secured__unreadable"));
  }
}

TEST_F(SecureStorageTest, CorruptValuesNameTheirLayerAtLoadAndAreKeptAside) {
  const AesCipher cipher = CipherFromKeys(TestKey1(), kKey2);
  auto encrypted = [&](const Bytes& plain) { return ByteEncoding::ToBase64(AESEncryption::Encrypt(plain, cipher)); };
  auto gzip = [](std::string_view text) {
    return ZipUtility::GzipMember(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), 0);
  };
  const std::string xml =
      "\xEF\xBB\xBF<SerializableDictionaryOfStringString><item><key><string>a</string></key>"
      "<value><string>1</string></value></item></SerializableDictionaryOfStringString>";
  const Bytes goodGzip = gzip(xml);
  Bytes badGzip = goodGzip;
  // The last 8 bytes are the CRC and the length, so this flips a bit in the CRC. The data still
  // unpacks and only the check can notice.
  badGzip[badGzip.size() - 7] ^= 0x10;
  Bytes truncated = AESEncryption::Encrypt(goodGzip, cipher);
  // One byte short, the ciphertext is no longer a whole number of AES blocks.
  truncated.pop_back();

  struct Case {
    const char* what;
    std::string value;
    const char* layer;
  };
  // Ordered from the outermost layer inward. The layers outside the named one are sound, so the
  // error must come from exactly that layer. The last case is well-formed XML with the wrong root.
  const Case cases[] = {
      {"bad Base64", "this is *not* Base64", "Base64"},
      {"wrong key", ByteEncoding::ToBase64(UnderAWrongKey(goodGzip, cipher)), "AES"},
      {"cut ciphertext", ByteEncoding::ToBase64(truncated), "AES"},
      {"corrupt gzip", encrypted(badGzip), "gzip"},
      {"not gzip", encrypted(B(xml)), "gzip"},
      {"bad XML", encrypted(gzip("\xEF\xBB\xBF<SerializableDictionaryOfStringString><item>")), "XML"},
      {"foreign XML", encrypted(gzip("<a/>")), "XML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No backup to fall back to: the last case's save made one.
    std::filesystem::remove(folder.path() / "prefs.json.bak");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("_secured_", c.value);
    // An unrelated preference that must survive both the failed load and the later write.
    PlayerPrefs::SetInt("Volume", 7);
    SecureStorage s;
    Configure(s);
    LogCapture capture;
    s.Initialize();
    EXPECT_EQ(s.Data()->Count(), 0u);
    // Loading alone must not change the stored value, even though it could not be read.
    EXPECT_EQ(Stored(), c.value);
    ASSERT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_EQ(capture.CountContaining("under '_secured_' could not be read (" + std::string(c.layer) + " layer: "), 1u);
    EXPECT_TRUE(capture.Contains("kept under '_secured__unreadable'"));
    // The log may name the layer but must not repeat the stored text or any XML from inside it.
    EXPECT_FALSE(capture.Contains(c.value));
    EXPECT_FALSE(capture.Contains("<"));

    // The rest of the save is untouched and the store keeps working; the
    // write keeps the unreadable text and says nothing more.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", 0), 7);
    // This write replaces the unreadable value, so its text has to be under the second key by the
    // time the new one is stored.
    s.SetString("fresh", "1");
    ASSERT_TRUE(s.Save(true));
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    folder.Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("_secured__unreadable", ""), c.value);
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", 0), 7);
    SecureStorage again;
    Configure(again);
    again.Initialize();
    EXPECT_EQ(again.GetString("fresh", ""), "1");

    // Once replaced, later writes leave the copy alone and log nothing.
    again.SetString("fresh", "2");
    ASSERT_TRUE(again.Save(true));
    EXPECT_EQ(PlayerPrefs::GetString("_secured__unreadable", ""), c.value);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
  }
  // A sound value is not copied anywhere.
  PlayerPrefs::DeleteAll();
  // The counterpart of the cases above: the same value undamaged gives no error, and saving over
  // it leaves no copy.
  PlayerPrefs::SetString("_secured_", encrypted(goodGzip));
  SecureStorage s;
  Configure(s);
  LogCapture capture;
  s.Initialize();
  EXPECT_EQ(capture.Count(LogType::Error), 0u);
  EXPECT_EQ(s.GetString("a", ""), "1");
  s.SetString("b", "2");
  ASSERT_TRUE(s.Save(true));
  EXPECT_FALSE(PlayerPrefs::HasKey("_secured__unreadable"));
}

TEST_F(SecureStorageTest, DuplicateStoredKeyIsSkippedAndTheRawValueKept) {
  SecureStorage s;
  // Without encryption and compression the stored value is Base64 of the XML, so the test can
  // write the entries by hand.
  Configure(s, false, false);
  const std::string item1 = "<item><key><string>a</string></key><value><string>1</string></value></item>";
  const std::string item2 = "<item><key><string>a</string></key><value><string>2</string></value></item>";
  const std::string item3 = "<item><key><string>c</string></key><value><string>3</string></value></item>";
  const std::string xml = "\xEF\xBB\xBF<SerializableDictionaryOfStringString>" + item1 + item2 + item3 +
                          "</SerializableDictionaryOfStringString>";
  const std::string raw = ByteEncoding::ToBase64(B(xml));
  PlayerPrefs::SetString("_secured_", raw);
  LogCapture capture;
  s.Initialize();
  EXPECT_EQ(s.GetKeys(), (std::vector<std::string>{"a", "c"}));
  // The first of two equal keys wins, and reading goes on after the second: c is still there.
  EXPECT_EQ(s.GetString("a", ""), "1");
  EXPECT_EQ(capture.CountContaining("[SDIC] Read Exception "), 1u);
  EXPECT_EQ(capture.CountContaining("under '_secured_' was read in part (XML layer: 1 entries could not be read)"), 1u);
  // One line from the dictionary for the entry it skipped, and one from the store for the partial
  // read.
  EXPECT_EQ(capture.Count(LogType::Error), 2u);
  s.SetString("d", "4");
  ASSERT_TRUE(s.Save(true));
  // The save now holds just what could be read, so the full text, with the skipped entry, is kept
  // beside it.
  EXPECT_EQ(PlayerPrefs::GetString("_secured__unreadable", ""), raw);
}

TEST_F(SecureStorageTest, KeyThatDoesNotLoadRefusesToWriteOverTheSave) {
  {
    SecureStorage writer;
    Configure(writer);
    writer.Initialize();
    writer.SetString("progress", "lots");
    ASSERT_TRUE(writer.Save(true));
  }
  const std::string saved = Stored();
  SecureStorage s;
  Configure(s);
  // As long as the right key2, so the length cannot give it away; the mismatch shows when key1 is
  // unlocked with it.
  s.key2 = "WrongKey!!";
  LogCapture capture;
  s.Initialize();
  EXPECT_FALSE(s.Keystore()->encryption);
  EXPECT_EQ(s.Data()->Count(), 0u);
  s.SetString("other", "x");
  // Writing now would replace a save that the right key could still open. The change stays
  // pending, and the second refusal adds no log line.
  EXPECT_FALSE(s.Save(true));
  EXPECT_FALSE(s.Save(true));
  EXPECT_TRUE(s.HasChanged());
  EXPECT_EQ(Stored(), saved);
  // One line at load (the save cannot be read without its key), one for the
  // refused writes.
  EXPECT_EQ(capture.Count(LogType::Error), 2u);
  EXPECT_EQ(capture.CountContaining("could not be read (AES layer: the save key did not load)"), 1u);
  EXPECT_EQ(capture.CountContaining("Save refused"), 1u);
  // Shutdown has a pending change but must respect the same refusal.
  s.OnShutdown();
  EXPECT_EQ(Stored(), saved);
}

TEST_F(SecureStorageTest, FailedWriteKeepsTheChangeForShutdown) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetString("k", "v");
  // Makes the preference store's file write fail until the hook is removed below.
  engine::PlayerPrefs::store().SetSaveHookForTests([](auto) { return false; });
  {
    LogCapture capture;
    EXPECT_FALSE(s.Save(true));
  }
  // A failed write must not clear the change mark, since shutdown relies on it to try again.
  EXPECT_TRUE(s.HasChanged());
  engine::PlayerPrefs::store().SetSaveHookForTests(nullptr);
  s.OnShutdown();
  EXPECT_FALSE(s.IsInitialized());
  folder.Reopen();
  SecureStorage again;
  Configure(again);
  again.Initialize();
  EXPECT_EQ(again.GetString("k", ""), "v");
}

TEST_F(SecureStorageTest, ShutdownWritesOnlyWhenChangedAndAllowed) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetString("k", "v");
  // With this off, shutdown drops the pending change and writes nothing.
  s.saveOnQuit = false;
  s.OnShutdown();
  EXPECT_FALSE(PlayerPrefs::HasKey("_secured_"));
  EXPECT_FALSE(s.IsInitialized());
  // After shutdown a write throws, because it would be lost, while a read quietly gives its
  // default.
  EXPECT_THROW(s.SetString("k", "v"), std::logic_error);
  EXPECT_EQ(s.GetString("k", "none"), "none");
}

TEST_F(SecureStorageTest, ClearAndDeleteAll) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  s.SetString("k", "v");
  ASSERT_TRUE(s.Save(true));
  s.SetString("j", "w");
  // Removes the stored value and also forgets j, which had not been saved yet.
  s.ClearSave();
  EXPECT_FALSE(PlayerPrefs::HasKey("_secured_"));
  EXPECT_EQ(s.Data()->Count(), 0u);
  EXPECT_FALSE(s.HasChanged());

  s.SetString("k", "v");
  ASSERT_TRUE(s.Save(true));
  // Unlike ClearSave, this empties the entries and stores the empty result at once, so the key
  // remains.
  s.DeleteAll();
  EXPECT_TRUE(PlayerPrefs::HasKey("_secured_"));
  SecureStorage again;
  Configure(again);
  again.Initialize();
  EXPECT_EQ(again.Data()->Count(), 0u);
}

TEST_F(SecureStorageTest, KeysComeFromTheKeyFileWhenNotSet) {
  savetest::ScopedEnv k1(SaveKeySettings::Key1Variable, nullptr);
  savetest::ScopedEnv k2(SaveKeySettings::Key2Variable, nullptr);
  {
    // Configure is skipped on purpose: with no keys set, Initialize has to obtain them and makes
    // save.key in the folder.
    SecureStorage s;
    s.keyFolder = folder.str();
    s.Initialize();
    EXPECT_TRUE(s.AreKeysSet());
    EXPECT_TRUE(s.Keystore()->encryption);
    s.SetString("k", "v");
    ASSERT_TRUE(s.Save(true));
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "save.key"));
  // Has to read the same key file. A newly made pair could not decrypt the entry.
  SecureStorage s;
  s.keyFolder = folder.str();
  s.Initialize();
  EXPECT_EQ(s.GetString("k", ""), "v");
}

TEST_F(SecureStorageTest, StartRemovesKeyCopiesLeftByStoppedProcesses) {
  savetest::ScopedEnv k1(SaveKeySettings::Key1Variable, nullptr);
  savetest::ScopedEnv k2(SaveKeySettings::Key2Variable, nullptr);
  const std::string ownPid = std::to_string(::getpid());
  const std::string parentPid = std::to_string(::getppid());
  // 4194305 is above the largest process id Linux hands out.
  for (const std::string& suffix : {std::string("4194305"), ownPid, parentPid, std::string("x")}) {
    std::ofstream(folder.path() / ("save.key.tmp" + suffix)) << "key1=old\nkey2=old\n";
  }
  // Resembles a key copy but lacks the .tmp part, so it must stay.
  std::ofstream(folder.path() / "save.key.old") << "not a temporary";
  SecureStorage s;
  s.keyFolder = folder.str();
  s.Initialize();
  EXPECT_TRUE(s.AreKeysSet());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    left.push_back(entry.path().filename().string());
  }
  // Directory order is not defined, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  // The parent is running and may be making its own key file.
  EXPECT_EQ(left, (std::vector<std::string>{"save.key", "save.key.old", "save.key.tmp" + parentPid}));
}

TEST_F(SecureStorageTest, EachSaveWritesTheFileOnceSoTheBackupHoldsThePreviousSave) {
  SecureStorage s;
  Configure(s);
  s.Initialize();
  // After three saves the file holds 3 and the backup 2. If a save wrote the file twice, say once
  // more for the slot number, the backup would hold 3 as well.
  for (int n = 1; n <= 3; ++n) {
    s.SetInt("save", n);
    ASSERT_TRUE(s.Save(true));
  }
  // Each file read as the only preference file of a folder.
  const auto saveIn = [&](const char* file) {
    const auto copy = folder.path() / "copy";
    // A folder of its own, with no backup beside the file, so a bad file cannot be hidden by a
    // fallback.
    std::filesystem::create_directories(copy);
    std::filesystem::copy_file(folder.path() / file, copy / "prefs.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Moves the shared preferences to the copy. The files in the test's folder stay as they are
    // for the next call.
    PlayerPrefs::Open(copy.string());
    SecureStorage r;
    Configure(r);
    r.Initialize();
    EXPECT_EQ(PlayerPrefs::GetInt("_secured__LastSlot", -1), 0) << file;
    return r.GetInt("save", 0);
  };
  EXPECT_EQ(saveIn("prefs.json.bak"), 2);
  EXPECT_EQ(saveIn("prefs.json"), 3);
}

TEST_F(SecureStorageTest, EncryptionWithoutAnyObtainableKeyThrows) {
  // Only key1 can be had. Making a key file would not help, as its key1 would not be the one in
  // force, so Initialize must throw and create nothing.
  savetest::ScopedEnv k1(SaveKeySettings::Key1Variable, TestKey1().c_str());
  savetest::ScopedEnv k2(SaveKeySettings::Key2Variable, nullptr);
  SecureStorage s;
  s.keyFolder = folder.str();
  LogCapture capture;
  try {
    s.Initialize();
    FAIL() << "no key2 anywhere";
  } catch (const std::runtime_error& e) {
    // Said to the player: which file is missing, and no editor's steps.
    EXPECT_EQ(std::string(e.what()).rfind("no save keys: " + (folder.path() / "save.key").string() + " is missing", 0),
              0u)
        << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.key"));

  // A stored save without its key file: no fresh keys are made for it.
  {
    // With both variables gone, a first start would make new keys. The stored value forbids it,
    // because new keys could not open it and would hide the real problem.
    savetest::ScopedEnv noKey1(SaveKeySettings::Key1Variable, nullptr);
    PlayerPrefs::SetString("_secured_", "c2F2ZWQ=");
    SecureStorage stored;
    stored.keyFolder = folder.str();
    try {
      stored.Initialize();
      FAIL() << "a stored save without its key file";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("put that save.key back, or move prefs.json and prefs.json.bak out"),
                std::string::npos)
          << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.key"));
    EXPECT_EQ(Stored(), "c2F2ZWQ=");
  }

  SecureStorage plain;
  plain.keyFolder = folder.str();
  // Without encryption no keys are needed, so the missing key2 does not stop the start.
  plain.encrypted = false;
  EXPECT_NO_THROW(plain.Initialize());
}

}  // namespace
}  // namespace ZK::SaveSystem
