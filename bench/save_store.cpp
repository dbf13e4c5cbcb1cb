// Save store write and read-back of a 250 KB store, beside the raw deflate
// (level 9) and AES of the same XML bytes. Run by hand:
//   build/save_store --benchmark_counters_tabular=true
// The store's own overhead is (store - raw) / raw of the matching pair.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <unistd.h>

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
            const std::string data = ByteEncoding::ToBase64(reinterpret_cast<const std::uint8_t*>(state.data()),
                                                            state.size());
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

Bytes RawInflate(const Bytes& in, std::size_t size) {
    z_stream z{};
    inflateInit2(&z, -15);
    Bytes out(size);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return out;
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
    const Bytes sealed = AESEncryption::Encrypt(RawDeflate(f.xml), f.cipher);
    for (auto _ : state) {
        Bytes out = RawInflate(AESEncryption::Decrypt(sealed, &f.cipher), f.xml.size());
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
        const bool ok = SerializationUtility::TryDeserializeFromBase64(f.text, d, true, &f.cipher);
        if (!ok || d.Count() != f.store.Count()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(d);
    }
    SetSize(state);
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

}  // namespace

BENCHMARK_MAIN();
