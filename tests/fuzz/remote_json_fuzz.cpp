// libFuzzer target on the remote-settings reader: the text is taken as the
// whole remote configuration (an object of keys), and every key's text is
// read as a configuration with fields of every kind and converted as plain
// values; the text is also read as one configuration directly. Built and
// run by scripts/fuzz.sh.
//
// With FUZZ_SEEDS=DIR set, the target writes seeds into DIR at start-up.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/IRemoteConfig.h"
#include "core/remote/RemoteJson.h"
#include "core/remote/ScriptedRemoteSettingsController.h"
#include "core/save/JSONUtility.h"
#include "core/save/SerializableDictionary.h"
#include "core/time/DateTime.h"
#include "engine/asset/Fields.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/platform/Log.h"

namespace fuzzremote {

// Two enums cover both ways of writing one in JSON: Slot is switched to names by the
// specialisation further down, while Tier keeps the default.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
ENGINE_ENUM_NAMES(Tier, Bronze, Silver, Gold)
enum class Slot { First = 0, Second = 1 };
ENGINE_ENUM_NAMES(Slot, First, Second)

struct Offer {
  std::string id;
  std::int32_t price = 0;
  float discount = 0;
  // The visitor receives each member by reference under its JSON key. A member that is not listed
  // here is not visited.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("price", price);
    v("discount", discount);
  }
};

// Integers of every width and sign are here so that numbers out of range for one field can be
// tried against another. The containers add nesting: objects in a list, an optional object, and
// lists keyed by an enum.
struct Config : ZK::RemoteSettings::IRemoteConfig {
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  bool flag = false;
  std::string text;
  Tier tier = Tier::Bronze;
  Slot slot = Slot::First;
  ZK::DateTime when;
  std::vector<std::int32_t> prices;
  std::vector<Offer> offers;
  std::optional<Offer> featured;
  std::map<std::string, std::int64_t> limits;
  ZK::Serialization::SerializableDictionary<Tier, std::vector<std::uint32_t>> byTier;

  std::string FieldName() const override { return "config"; }
  // Refuses a negative i32, so that input can produce both answers.
  bool SanityCheck() const override { return i32 >= 0; }

  // A new member needs a line here as well, or the round trip will not cover it.
  template <class V>
  void Fields(V& v) {
    v("i8", i8);
    v("u8", u8);
    v("i16", i16);
    v("u16", u16);
    v("i32", i32);
    v("u32", u32);
    v("i64", i64);
    v("u64", u64);
    v("f", f);
    v("d", d);
    v("flag", flag);
    v("text", text);
    v("tier", tier);
    v("slot", slot);
    v("when", when);
    v("prices", prices);
    v("offers", offers);
    v("featured", featured);
    v("limits", limits);
    v("byTier", byTier);
  }
};

}  // namespace fuzzremote

// This has to stand outside fuzzremote, because a specialisation belongs to a namespace enclosing
// its template, and before the first code that reads or writes a Config, because the trait must be
// known when that code is instantiated.
template <>
struct ZK::Serialization::JsonEnumAsName<fuzzremote::Slot> : std::true_type {};

namespace fuzzremote {
namespace {

using ZK::RemoteSettings::ReadRemoteJson;
using ZK::Serialization::JSONUtility;

// The engine is declared first, so it exists before the options are built.
struct World {
  engine::HeadlessEngine engine;
  ZK::RemoteSettings::BaseRemoteSettingsOptions options;
};

// Built on the first call and never deleted, so one engine and one set of options serve all inputs
// and no destructor runs at exit.
World& TheWorld() {
  static World* world = new World();
  return *world;
}

// What was read must write, and the written text must read again.
void CheckRoundTrip(const Config& read) {
  const std::string written = JSONUtility::ToJson(read, false);
  try {
    // The result is dropped: the check is that the written text is accepted, not that the values
    // are equal.
    ReadRemoteJson<Config>(written);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a configuration read does not read back: %s\n%s\n", e.what(), written.c_str());
    // Aborting makes the fuzzer record the input. An exception thrown here would be swallowed by
    // the catch in ReadDirectly.
    std::abort();
  }
}

// An exception is the normal answer to malformed text, so it ends the attempt quietly.
void ReadDirectly(const std::string& text) {
  try {
    CheckRoundTrip(ReadRemoteJson<Config>(text));
  } catch (const std::exception&) {
  }
}

// Neither the value nor the result is looked at. The call is made only to run the conversion on
// whatever text the key holds.
template <class T>
void Convert(ZK::RemoteSettings::IRemoteSettingsController& controller, const std::string& key) {
  std::optional<T> value;
  controller.TryGetValue(key, value);
}

void ReadEveryKey(const std::string& text) {
  // A new controller for each input keeps the keys of one input out of the next. Only the options
  // are shared.
  ZK::RemoteSettings::ScriptedRemoteSettingsController controller(&TheWorld().options);
  controller.Initialize();
  // Text that is not accepted as a whole configuration has no keys to try.
  if (!controller.SetConfigJson(text)) return;
  for (const std::string& key : controller.GetKeys()) {
    std::optional<Config> config;
    if (controller.TryGetRemoteConfig(key, config)) CheckRoundTrip(*config);
    // The types differ in range, sign and form, so one text gets different treatment: 300 fits an
    // int32 but not an int8, and 0.25 suits only the floating-point types among the numbers.
    Convert<std::int32_t>(controller, key);
    Convert<std::uint64_t>(controller, key);
    Convert<std::int8_t>(controller, key);
    Convert<float>(controller, key);
    Convert<double>(controller, key);
    Convert<bool>(controller, key);
    Convert<Tier>(controller, key);
    Convert<std::string>(controller, key);
  }
}

void WriteSeeds(const std::string& dir) {
  Config config;
  config.i8 = -8;
  config.u16 = 65535;
  // Not negative, so the seed passes SanityCheck.
  config.i32 = 7;
  config.u32 = 4000000000u;
  // This is -(2^53 + 1), which a double cannot hold exactly, so a reader going through double
  // would change it. The u64 below is the largest 64-bit value, 2^64 - 1.
  config.i64 = -9007199254740993;
  config.u64 = 18446744073709551615u;
  config.f = 0.1f;
  config.d = 1e300;
  config.flag = true;
  config.text = "sale";
  config.tier = Tier::Gold;
  config.slot = Slot::Second;
  config.when = ZK::DateTime(2024, 5, 6, 7, 8, 9, ZK::DateTimeKind::Utc);
  config.prices = {1, 2, 3};
  config.offers = {Offer{"a", 10, 0.5f}, Offer{"b", 20, 0}};
  config.featured = Offer{"f", 5, 0.25f};
  config.limits = {{"daily", 3}, {"weekly", 10}};
  config.byTier.Add(Tier::Silver, {4, 5});
  const std::string one = JSONUtility::ToJson(config, false);
  fuzz::WriteFile(std::filesystem::path(dir) / "config", one);
  // The same configuration appears twice, as a string under "config" and as a real object under
  // "nested". The short strings give the plain conversions something to succeed on.
  fuzz::WriteFile(std::filesystem::path(dir) / "keys",
                  ZK::Serialization::Json{{"config", one},
                                          {"n", "42"},
                                          {"ratio", "0.25"},
                                          {"on", "True"},
                                          {"tier", "Silver"},
                                          {"nested", ZK::Serialization::Json::parse(one)}}
                      .dump());
  // Numbers near the limits in unusual forms: 9.2e18 is just below the int64 maximum, 1e19 fits
  // only the unsigned type, and 2147483647.0 is the int32 maximum written as a fraction.
  fuzz::WriteFile(std::filesystem::path(dir) / "edges",
                  R"({"config": {"i64": 9.2e18, "u64": 1e19, "i32": 2147483647.0, "u8": 255}})");
}

}  // namespace
}  // namespace fuzzremote

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Creates the engine and options up front, before seeds are written or an input arrives.
  fuzzremote::TheWorld();
  fuzz::Start(fuzzremote::WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The size is passed explicitly, since the input has no terminating NUL and may contain NUL
  // bytes itself.
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzremote::ReadDirectly(text);
  fuzzremote::ReadEveryKey(text);
  return 0;
}
