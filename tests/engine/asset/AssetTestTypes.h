/*
 * Defines the assets, components and plain values that the asset tests load from JSON. Each type
 * lists its members in a Fields() template, which hands a visitor the key and a reference to the
 * member; the same listing serves reading, and for Mover the remapping of references after a
 * clone. RegisterTestTypes() ties the classes to the "type" strings and has to run before a load.
 * Some types also record what happened to them, such as the order of OnLoaded calls or the number
 * of Awake calls, for the tests to compare.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace assettest {

using engine::FieldFlags;
using engine::Ref;

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
// Gives the names that JSON may use for the values; a name outside this list is an error.
ENGINE_ENUM_NAMES(Difficulty, Easy, Normal, Hard)

enum class ModeBits : std::uint32_t { Endless = 1, Timed = 2, Seeded = 4 };
// Names can be joined with a bar, so "Endless|Seeded" is 1 + 4 = 5, and each part is checked by
// itself.
ENGINE_FLAGS_ENUM_NAMES(ModeBits, Endless, Timed, Seeded)

enum class Unnamed { Zero, One };

// A key that is left out keeps the initializer below, so an empty object is the range 0 to 1.
struct Range {
  float min = 0.0f;
  float max = 1.0f;
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};

// Polymorphic values owned through a base pointer.
struct BaseProcess {
  // Needs to be virtual because the objects are deleted through unique_ptr<BaseProcess>; it also
  // lets dynamic_cast find the real type.
  virtual ~BaseProcess() = default;
  float weight = 1.0f;
  template <class V>
  void Fields(V& v) {
    v("weight", weight);
  }
};
struct GemProcess : BaseProcess {
  int gems = 0;
  template <class V>
  void Fields(V& v) {
    // A template cannot be virtual, so the base's fields must be visited by hand. Without this
    // call, "weight" would be an unknown field for this type.
    BaseProcess::Fields(v);
    v("gems", gems);
  }
};
struct LetterProcess : BaseProcess {
  std::string letters;
  template <class V>
  void Fields(V& v) {
    BaseProcess::Fields(v);
    v("letters", letters);
  }
};

// Declared ahead because the two settings types refer to each other, which lets the tests build a
// cycle.
class WorldSettings;

// Brings many kinds of field together in one asset, so that a single file can check them and a
// single wrong key can trigger each kind of error.
class TuningSettings : public engine::Asset {
 public:
  std::int8_t tiny = 0;
  std::uint16_t port = 0;
  int count = 0;
  std::int64_t big = 0;
  std::uint32_t mask = 0;
  float speed = 0.0f;
  double precise = 0.0;
  bool enabled = false;
  std::string title;
  Difficulty difficulty = Difficulty::Easy;
  ModeBits modes = ModeBits::Endless;
  Unnamed unnamed = Unnamed::Zero;
  std::vector<int> gears;
  // The length is fixed: a JSON list with two values is refused, not filled up.
  std::array<float, 3> weights{};
  Range range;
  std::vector<Range> ranges;
  engine::Vector2 offset;
  engine::Vector3 spawn;
  engine::Color tint;
  engine::AnimationCurve curve;
  std::optional<int> limit;
  std::vector<std::unique_ptr<BaseProcess>> processes;
  std::map<std::string, int> prices;
  Ref<WorldSettings> world;
  std::vector<Ref<WorldSettings>> worlds;
  int runtimeCounter = 0;
  std::string id;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("tiny", tiny);
    v("port", port);
    v("count", count);
    v("big", big);
    v("mask", mask);
    v("speed", speed);
    v("precise", precise);
    v("enabled", enabled);
    v("title", title);
    v("difficulty", difficulty);
    v("modes", modes);
    v("unnamed", unnamed);
    v("gears", gears);
    v("weights", weights);
    v("range", range);
    v("ranges", ranges);
    v("offset", offset);
    v("spawn", spawn);
    v("tint", tint);
    v("curve", curve);
    v("limit", limit);
    v("processes", processes);
    v("prices", prices);
    v("world", world);
    v("worlds", worlds);
    // Because of NoConfig, a file that sets this key fails to load instead of having the key
    // ignored.
    v("runtimeCounter", runtimeCounter, FieldFlags::NoConfig | FieldFlags::NoCopy);
    // Without this key the asset does not load, so the error texts carry an "id" unless its
    // absence is what they test.
    v("id", id, FieldFlags::Required);
  }
};

class WorldSettings : public engine::Asset {
 public:
  int index = 0;
  Ref<TuningSettings> tuning;
  // Names of the assets told OnLoaded, in order, across every load.
  static std::vector<std::string>& loadedOrder() {
    // One list for the whole process, created at first use. Whoever compares it must clear it
    // beforehand.
    static std::vector<std::string> order;
    return order;
  }
  bool tuningSetWhenLoaded = false;
  void OnLoaded() override {
    loadedOrder().push_back(name());
    // Notes whether the reference was set at the moment of the call, which cannot be told
    // afterwards.
    tuningSetWhenLoaded = static_cast<bool>(tuning);
  }
  template <class V>
  void Fields(V& v) {
    v("index", index);
    v("tuning", tuning);
  }
};

// Abstract asset base, listed by a root asset (inline or by name).
class BaseCreator : public engine::Asset {
 public:
  // Pure virtual, so an entry has to name a concrete type such as SoundCreator.
  virtual std::string Make() const = 0;
  template <class V>
  void Fields(V&) {}
};
class SoundCreator : public BaseCreator {
 public:
  float volume = 1.0f;
  std::string Make() const override { return "sound"; }
  template <class V>
  void Fields(V& v) {
    BaseCreator::Fields(v);
    v("volume", volume);
  }
};
class RootConfig : public engine::Asset {
 public:
  // An entry is either the name of an asset or an inline object with its own "type".
  std::vector<Ref<BaseCreator>> serviceCreators;
  template <class V>
  void Fields(V& v) {
    v("serviceCreators", serviceCreators);
  }
};

class Spinner : public engine::Component {
 public:
  float rate = 0.0f;
  template <class V>
  void Fields(V& v) {
    v("rate", rate);
  }
};

class Mover : public engine::Component {
 public:
  float speed = 0.0f;
  Difficulty difficulty = Difficulty::Easy;
  std::vector<engine::Vector2> path;
  std::unique_ptr<BaseProcess> process;
  Ref<engine::Transform> target;
  Ref<engine::GameObject> follow;
  Ref<Spinner> spinner;
  Ref<Mover> partner;
  Ref<WorldSettings> world;
  int awakeCount = 0;
  bool partnerSetAtAwake = false;

  void Awake() override {
    // Counted so that a test can see that a template never wakes.
    ++awakeCount;
    partnerSetAtAwake = static_cast<bool>(partner);
  }
  // Has to be written in this class: here *this has the static type Mover, through which the
  // registry reaches the fields listed below.
  void RemapReferences(const engine::CloneContext& context) override { engine::TypeRegistry::Remap(*this, context); }

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("difficulty", difficulty);
    v("path", path);
    v("process", process);
    v("target", target);
    v("follow", follow);
    v("spinner", spinner);
    v("partner", partner);
    v("world", world);
  }
};

// Value types are registered with their base, so that an entry meant for a BaseProcess can be
// checked to be one. The fixture calls this before every test on the same global registry, so
// registering again has to work.
inline void RegisterTestTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<TuningSettings>("TuningSettings");
  types.RegisterAsset<WorldSettings>("WorldSettings");
  types.RegisterAsset<SoundCreator>("SoundCreator");
  types.RegisterAsset<RootConfig>("RootConfig");
  types.RegisterComponent<Spinner>("Spinner");
  types.RegisterComponent<Mover>("Mover");
  types.RegisterValue<GemProcess, BaseProcess>("GemProcess");
  types.RegisterValue<LetterProcess, BaseProcess>("LetterProcess");
}

// FLIPRIDE_SOURCE_DIR must be a string naming the source tree; the data is read from there and not
// from beside the test program.
inline std::string DataDir() { return std::string(FLIPRIDE_SOURCE_DIR) + "/tests/engine/asset/data"; }

}  // namespace assettest
