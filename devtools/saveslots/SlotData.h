#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZK {

// One save snapshot: storage key -> stored value, in order, and a note. The
// file is the UTF-8 byte order mark, then
// <SlotData><item><key><string>K</string></key><value><string>V</string></value></item>...<info>NOTE</info></SlotData>
// with no declaration and no whitespace between elements.
class SlotData {
 public:
  std::vector<std::pair<std::string, std::string>> entries;
  // Not written to the file: the name it was read from.
  std::string filename;
  std::string note;

  void Add(std::string key, std::string value) { entries.emplace_back(std::move(key), std::move(value)); }

  std::string SerializeToBytes() const;
  // Absent when the bytes are not a snapshot.
  static std::optional<SlotData> DeserializeFromByteArray(const std::string& bytes);

  bool SerializeToFile(const std::string& path, std::string* error) const;
  static std::optional<SlotData> DeserializeFromFile(const std::string& path);

 private:
  void WriteMoreXML(void* rootNode) const;
  bool ReadMoreXML(const void* rootNode);
};

}  // namespace ZK
