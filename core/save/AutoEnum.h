#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ZK::Serialization {

// One name of an editor-kept enumeration list.
struct EnumEntry {
  static constexpr const char* XmlName = "EnumEntry";
  static constexpr std::int32_t Unassigned = std::numeric_limits<std::int32_t>::min();

  bool inUse = true;
  std::string name;
  std::int32_t ID = Unassigned;

  template <class V>
  void Fields(V& v) {
    v("inUse", inUse);
    v("name", name);
    v("ID", ID);
  }
};

// A list of names whose ids follow their position in a source list.
class AutoEnum {
 public:
  static constexpr const char* XmlName = "AutoEnum";

  std::optional<std::vector<EnumEntry>> entries;

  template <class V>
  void Fields(V& v) {
    v("entries", entries);
  }

  EnumEntry& operator[](std::size_t index) { return entries.value().at(index); }
  const EnumEntry& operator[](std::size_t index) const { return entries.value().at(index); }
  std::size_t Count() const { return entries ? entries->size() : 0; }
  std::vector<EnumEntry>::const_iterator begin() const;
  std::vector<EnumEntry>::const_iterator end() const;

  void Add(EnumEntry entry);
  // Drops entries not in names; then each name gets its position as ID,
  // new names being appended.
  void RebuildFrom(const std::vector<std::string>& names);
};

}  // namespace ZK::Serialization
