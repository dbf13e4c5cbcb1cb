// libFuzzer target on the save's decode path: stored text, cipher, gzip and
// XML layers, the store's dictionary and a nested saved state. Built and run
// by scripts/fuzz.sh.
//
// The first input byte picks the entry point; the rest is the data.
// With FUZZ_SEEDS=DIR set, the target writes a seed of every entry point
// into DIR at start-up.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/collections/UniqueID.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializableDictionary.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "core/save/ZipUtility.h"
#include "engine/asset/Fields.h"
#include "engine/platform/Log.h"

namespace {

using ZK::Bytes;
using ZK::SaveSystem::AesCipher;
using ZK::Serialization::SerializableDictionary;
using ZK::Serialization::SerializationUtility;
using ZK::Serialization::XmlUtility;
using Store = SerializableDictionary<std::string, std::string>;

// The names Low and High cover the values 0 and 3; 1 and 2 lie in range but have no enumerator.
enum class Kind { Low = 0, High = 3 };
ENGINE_ENUM_NAMES(Kind, Low, High)

struct Leaf {
  static constexpr const char* XmlName = "Leaf";
  std::int32_t n = 0;
  float f = 0;
  std::string s;
  template <class V>
  void Fields(V& v) {
    v("n", n);
    v("f", f);
    v("s", s, engine::FieldFlags::XmlAttribute);
  }
};

// Puts fields of many shapes into one type: list, optional, owned pointer, dictionaries keyed by
// enum and by number, id, bytes and date. A member added here takes part only once Fields also
// passes it to the visitor.
struct State {
  static constexpr const char* XmlName = "State";
  std::vector<Leaf> leaves;
  std::optional<Leaf> maybe;
  std::unique_ptr<Leaf> owned;
  SerializableDictionary<Kind, std::vector<std::uint32_t>> byKind;
  SerializableDictionary<std::int32_t, Leaf> byNumber;
  ZK::ChallengeID id;
  std::vector<std::uint8_t> blob;
  ZK::DateTime when;
  template <class V>
  void Fields(V& v) {
    v("leaves", leaves);
    v("maybe", maybe);
    v("owned", owned);
    v("byKind", byKind);
    v("byNumber", byNumber);
    v("id", id);
    v("blob", blob);
    v("when", when);
  }
};

// Seeds and fuzzed input must share this one cipher, built on first use. Changing its bytes makes
// corpus entries of modes 0 and 3 that were stored earlier undecodable.
const AesCipher& FuzzCipher() {
  static const AesCipher cipher(Bytes(32, 0x5C), Bytes(16, 0x36));
  return cipher;
}

// The number given to WriteSeed is the mode the fuzz entry switches on, so each seed must be made
// with the same flag and cipher as that case decodes with.
void WriteSeeds(const std::string& dir) {
  Store store;
  store.Add("CoreVersion", "1");
  store.Add("PlayerRank", "77u/PFNhdmVEYXRhV3JhcHBlcj48ZGF0YSAvPjx2ZXJzaW9uPjI8L3ZlcnNpb24+PC9TYXZlRGF0YVdyYXBwZXI+");
  const std::string text = SerializationUtility::SerializeToBase64(store, true, &FuzzCipher());
  fuzz::WriteSeed(dir, "store-text", 0, Bytes(text.begin(), text.end()));
  fuzz::WriteSeed(dir, "store-gzip", 1, SerializationUtility::SerializeToByteArray(store, true, nullptr));
  State state;
  state.leaves = {Leaf{1, 0.5f, "a"}, Leaf{2, -1e9f, ""}};
  // Only `owned` is filled while `maybe` stays empty, so the seed shows a present and an absent
  // nullable member.
  state.owned = std::make_unique<Leaf>(Leaf{3, 0, "o"});
  state.byKind.Add(Kind::High, {1, 2});
  state.byNumber.Add(-4, Leaf{});
  state.id = ZK::ChallengeID("c1");
  state.blob = {1, 2, 3};
  state.when = ZK::DateTime(2020, 1, 2, 3, 4, 5, ZK::DateTimeKind::Utc);
  fuzz::WriteSeed(dir, "state-xml", 2, SerializationUtility::SerializeToByteArray(state, false, nullptr));
  fuzz::WriteSeed(dir, "store-cipher", 3, SerializationUtility::SerializeToByteArray(store, true, &FuzzCipher()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no mode byte, and data + 1 would lie past its end.
  if (size == 0) return 0;
  // The remainder maps every byte to a case: 7 gives 3, which the default branch handles.
  const std::uint8_t mode = data[0] % 4;
  const Bytes bytes(data + 1, data + size);
  Store store;
  switch (mode) {
    case 0: {
      const std::string text(bytes.begin(), bytes.end());
      SerializationUtility::TryDeserializeFromBase64(text, store, true, &FuzzCipher());
      // The same text is tried again with neither cipher nor gzip, into a store that may hold what
      // the first call left.
      SerializationUtility::TryDeserializeFromBase64(text, store, false, nullptr);
      // Only XMLFromBase64 may throw here. The Try calls stand outside the block, so an exception
      // leaving one ends the run and is reported.
      try {
        XmlUtility::XMLFromBase64(text, true, &FuzzCipher());
      } catch (const std::exception&) {
      }
      break;
    }
    case 1:
      SerializationUtility::TryDeserializeFromByteArray(bytes, store, true, nullptr);
      break;
    case 2: {
      State state;
      if (SerializationUtility::TryDeserializeFromByteArray(bytes, state, false, nullptr)) {
        // Whatever was read must write again.
        SerializationUtility::SerializeToByteArray(state, false, nullptr);
      }
      // The same bytes are also read as a dictionary, so one XML input exercises two target types.
      SerializationUtility::TryDeserializeFromByteArray(bytes, store, false, nullptr);
      break;
    }
    default:
      SerializationUtility::TryDeserializeFromByteArray(bytes, store, true, &FuzzCipher());
      break;
  }
  return 0;
}
