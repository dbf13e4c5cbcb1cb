// Save store write and read-back of a 250 KB store, beside the raw work on
// the same bytes: for a write, deflate (level 9) and AES of the XML; for a
// read, AES decryption of the stored value's own ciphertext and inflation of
// its deflate data. The rest (XML, MD5 and CRC, Base64, the entries) is the
// store's own overhead, (store - raw) / raw. Run by hand (Release build):
//   build/bench/save_store --benchmark_counters_tabular=true
// BM_WriteOverhead and BM_ReadOverhead time both sides of a pair in turn, so
// that the ratio holds on a busy machine, and report it as overhead_pct.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using ZK::Bytes;
using ZK::SaveSystem::AesCipher;
using ZK::SaveSystem::AESEncryption;
using ZK::SaveSystem::ByteEncoding;
using ZK::SaveSystem::SecureStorage;
using ZK::Serialization::SerializationUtility;
using ZK::Serialization::XmlUtility;

constexpr std::size_t kStoreBytes = 250 * 1024;

// Handler records like the game's: Base64 of small state XML, plus a few
// direct values, until the store's XML is about 250 KB.
SecureStorage::Dictionary MakeStore() {
  SecureStorage::Dictionary d;
  d.Add("CoreVersion", "1");
  std::uint32_t seed = 12345;
  for (int i = 0; XmlUtility::ObjectToString(d, false).size() < kStoreBytes; ++i) {
    for (int j = 0; j < 16; ++j, ++i) {
      std::string state = "\xEF\xBB\xBF<StateSaveData><level>" + std::to_string(i) + "</level><items>";
      for (int k = 0; k < 8; ++k) {
        seed = seed * 1664525u + 1013904223u;
        state += "<int>" + std::to_string(seed % 100000) + "</int>";
      }
      state += "</items><name>entry " + std::to_string(i) + "</name></StateSaveData>";
      const std::string data =
          ByteEncoding::ToBase64(reinterpret_cast<const std::uint8_t*>(state.data()), state.size());
      const std::string wrapper =
          "\xEF\xBB\xBF<SaveDataWrapper><data>" + data + "</data><version>1</version></SaveDataWrapper>";
      d.Set("Handler" + std::to_string(i),
            ByteEncoding::ToBase64(reinterpret_cast<const std::uint8_t*>(wrapper.data()), wrapper.size()));
    }
  }
  return d;
}

struct Fixture {
  Fixture() {
    engine::Debug::SetStderrEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("flipride-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::PlayerPrefs::Open(folder.string());
    key2 = "Bench12345";
    key1 = ByteEncoding::ToBase64(AESEncryption::GenerateKey(key2));
    AESEncryption aes;
    aes.LoadData(key1, key2);
    cipher = *aes.encryption;
    store = MakeStore();
    XmlUtility::ObjectToXMLStream(store, xml);
    text = SerializationUtility::SerializeToBase64(store, true, &cipher);
    sealed = ByteEncoding::FromBase64(text);
  }
  ~Fixture() {
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::string key1, key2;
  AesCipher cipher;
  SecureStorage::Dictionary store;
  Bytes xml;
  std::string text;
  // The stored value's ciphertext: what the raw read side decrypts.
  Bytes sealed;
};

Fixture& Data() {
  static Fixture f;
  return f;
}

Bytes RawDeflate(const Bytes& in) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  Bytes out(deflateBound(&z, in.size()));
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// The deflate data of a gzip member of the store (fixed 10-byte header, the
// 24-character comment and its end, then the data and the 8-byte trailer)
// inflated into a buffer of the known size.
constexpr std::size_t kMemberHeader = 35;
constexpr std::size_t kMemberTrailer = 8;

Bytes RawInflate(const Bytes& member, std::size_t size) {
  z_stream z{};
  inflateInit2(&z, -15);
  Bytes out(size);
  z.next_in = const_cast<Bytef*>(member.data() + kMemberHeader);
  z.avail_in = static_cast<uInt>(member.size() - kMemberHeader - kMemberTrailer);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  if (rc != Z_STREAM_END || z.total_out != size) out.clear();
  return out;
}

// The raw work of a read: decrypt the store's ciphertext and inflate it.
Bytes RawRead(const Fixture& f) { return RawInflate(AESEncryption::Decrypt(f.sealed, &f.cipher), f.xml.size()); }

// The store's whole decode: Base64, cipher, gzip, XML and the entries.
bool StoreRead(const Fixture& f, SecureStorage::Dictionary& d) {
  return SerializationUtility::TryDeserializeFromBase64(f.text, d, true, &f.cipher) && d.Count() == f.store.Count();
}

void SetSize(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().xml.size()));
  state.counters["xml_KB"] = static_cast<double>(Data().xml.size()) / 1024.0;
}

void BM_RawDeflateAes(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    Bytes out = AESEncryption::Encrypt(RawDeflate(f.xml), f.cipher);
    benchmark::DoNotOptimize(out.data());
  }
  SetSize(state);
}

void BM_RawDecryptInflate(benchmark::State& state) {
  Fixture& f = Data();
  if (RawRead(f).size() != f.xml.size()) state.SkipWithError("raw inflate failed");
  for (auto _ : state) {
    Bytes out = RawRead(f);
    benchmark::DoNotOptimize(out.data());
  }
  SetSize(state);
}

// The store's write without the preference file: XML, gzip, AES, Base64.
void BM_StoreEncode(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    std::string text = SerializationUtility::SerializeToBase64(f.store, true, &f.cipher);
    benchmark::DoNotOptimize(text.data());
  }
  SetSize(state);
}

// The store's read-back of the stored text into its entries.
void BM_StoreDecode(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    SecureStorage::Dictionary d;
    if (!StoreRead(f, d)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(d);
  }
  SetSize(state);
}

// Times raw and store of one pair in turn and reports the store's overhead.
template <class Raw, class Store>
void Overhead(benchmark::State& state, Raw raw, Store store) {
  using Clock = std::chrono::steady_clock;
  Clock::duration rawTime{}, storeTime{};
  for (auto _ : state) {
    const auto a = Clock::now();
    raw();
    const auto b = Clock::now();
    store();
    rawTime += b - a;
    storeTime += Clock::now() - b;
  }
  const double n = static_cast<double>(state.iterations());
  const double rawMs = std::chrono::duration<double, std::milli>(rawTime).count() / n;
  const double storeMs = std::chrono::duration<double, std::milli>(storeTime).count() / n;
  state.counters["raw_ms"] = rawMs;
  state.counters["store_ms"] = storeMs;
  state.counters["overhead_pct"] = rawMs > 0 ? 100.0 * (storeMs - rawMs) / rawMs : 0.0;
}

void BM_WriteOverhead(benchmark::State& state) {
  Fixture& f = Data();
  Overhead(
      state,
      [&] {
        Bytes out = AESEncryption::Encrypt(RawDeflate(f.xml), f.cipher);
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        std::string text = SerializationUtility::SerializeToBase64(f.store, true, &f.cipher);
        benchmark::DoNotOptimize(text.data());
      });
}

void BM_ReadOverhead(benchmark::State& state) {
  Fixture& f = Data();
  Overhead(
      state,
      [&] {
        Bytes out = RawRead(f);
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        SecureStorage::Dictionary d;
        if (!StoreRead(f, d)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(d);
      });
}

// Whole operations, the preference store's atomic file write included.
void BM_StoreSave(benchmark::State& state) {
  Fixture& f = Data();
  SecureStorage s;
  s.key1 = f.key1;
  s.key2 = f.key2;
  s.Initialize();
  for (const auto& [k, v] : f.store) s.SetString(k, v);
  for (auto _ : state) {
    s.SetString("CoreVersion", "1");
    if (!s.Save(true)) state.SkipWithError("save failed");
  }
  SetSize(state);
}

void BM_StoreLoad(benchmark::State& state) {
  Fixture& f = Data();
  SecureStorage s;
  s.key1 = f.key1;
  s.key2 = f.key2;
  s.Initialize();
  for (const auto& [k, v] : f.store) s.SetString(k, v);
  s.Save(true);
  for (auto _ : state) {
    s.Load();
    if (s.Data()->Count() != f.store.Count()) state.SkipWithError("load failed");
  }
  SetSize(state);
}

BENCHMARK(BM_RawDeflateAes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDecryptInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOverhead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOverhead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
