/*
 * Supplies small state structs that the serialization tests write and read back. Each struct's
 * Fields template hands its members, with their names, to whatever visitor it is given, so a new
 * member takes no part until Fields gets a line for it. SampleState gathers the single-value, list
 * and optional shapes, and DictionaryState the keyed ones.
 */
#pragma once

// Saved-state shapes shared by the serialization tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "core/save/SerializableDictionary.h"
#include "engine/asset/Fields.h"

namespace savetest {

// The values have gaps, so a mix-up of value and position shows: Pear is second in the list but
// has value 2, not 1.
enum class Fruit { Apple = 0, Pear = 2, Plum = 5 };
ENGINE_ENUM_NAMES(Fruit, Apple, Pear, Plum)

enum class Colour : std::uint16_t { Red = 1, Green = 2, Blue = 4 };
// The values are single bits and can be combined: Red and Blue together give 5, which has no name
// of its own.
ENGINE_FLAGS_ENUM_NAMES(Colour, Red, Green, Blue)

struct Inner {
  static constexpr const char* XmlName = "Inner";
  std::int32_t count = 0;
  std::string label;

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("label", label);
  }
  bool operator==(const Inner&) const = default;
};

struct BaseState {
  std::int32_t baseValue = 1;
  template <class V>
  void Fields(V& v) {
    v("baseValue", baseValue);
  }
};

struct SampleState : BaseState {
  static constexpr const char* XmlName = "SampleState";

  std::int32_t version = 0;
  std::string name;
  bool flag = false;
  float ratio = 0;
  double precise = 0;
  std::int64_t big = 0;
  std::uint32_t small = 0;
  Fruit fruit = Fruit::Apple;
  // Starts at Red because 0 is not a named Colour.
  Colour colours = Colour::Red;
  std::vector<std::int32_t> numbers;
  std::vector<std::string> words;
  std::vector<Inner> inners;
  std::optional<Inner> maybe;
  // This member makes SampleState movable but not copyable.
  std::unique_ptr<Inner> owned;
  std::vector<std::uint8_t> blob;
  ZK::AchievementID achievement;
  std::int32_t cache = 0;  // run-time only

  template <class V>
  void Fields(V& v) {
    // The derived Fields hides the base one, so it needs the qualified call. Placed first, it puts
    // baseValue ahead of the members below.
    BaseState::Fields(v);
    v("version", version, engine::FieldFlags::XmlAttribute);
    v("name", name);
    v("flag", flag);
    v("ratio", ratio);
    v("precise", precise);
    v("big", big);
    v("small", small);
    v("fruit", fruit);
    v("colours", colours);
    v("numbers", numbers);
    v("words", words);
    v("inners", inners);
    v("maybe", maybe);
    v("owned", owned);
    v("blob", blob);
    v("achievement", achievement);
    // Still handed to the visitor, with a flag that marks it as not to be saved.
    v("cache", cache, engine::FieldFlags::NoSave);
  }
};

// A state that holds dictionaries of the shapes saved states use.
struct DictionaryState {
  static constexpr const char* XmlName = "DictionaryState";
  ZK::Serialization::SerializableDictionary<std::int32_t, Inner> byNumber;
  // Fruit serves as a key here and as a value further down, so both directions of the enum are
  // covered.
  ZK::Serialization::SerializableDictionary<Fruit, std::int32_t> counts;
  ZK::Serialization::SerializableDictionary<Fruit, Inner> byFruit;
  ZK::Serialization::SerializableDictionary<std::string, std::int32_t> byName;
  ZK::Serialization::SerializableDictionary<std::string, Fruit> fruitByName;
  ZK::Serialization::SerializableDictionary<std::uint32_t, Fruit> fruitByRank;
  ZK::Serialization::SerializableDictionary<ZK::TutorialID, Fruit> byTutorial;

  template <class V>
  void Fields(V& v) {
    v("byNumber", byNumber);
    v("counts", counts);
    v("byFruit", byFruit);
    v("byName", byName);
    v("fruitByName", fruitByName);
    v("fruitByRank", fruitByRank);
    v("byTutorial", byTutorial);
  }
};

}  // namespace savetest
