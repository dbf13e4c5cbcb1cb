/*
 * Converts a snapshot to and from XML: a SlotData root with one item per key and value, followed
 * by an info element for the note. The file functions wrap the byte functions, so both routes
 * share one format. Reading gives an empty optional when the file cannot be opened, the XML does
 * not parse or the root is missing.
 */
#include "devtools/saveslots/SlotData.h"

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "engine/prefs/DurableFile.h"

namespace ZK {

std::string SlotData::SerializeToBytes() const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("SlotData");
  for (const auto& [key, value] : entries) {
    pugi::xml_node item = root.append_child("item");
    item.append_child("key").append_child("string").text().set(key.c_str());
    item.append_child("value").append_child("string").text().set(value.c_str());
  }
  // The note must follow the items, because reading stops at the first element with another name.
  WriteMoreXML(&root);
  std::ostringstream out;
  // Raw output adds no indentation or line breaks between the elements.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_write_bom, pugi::encoding_utf8);
  return out.str();
}

// The pointer must refer to a pugi::xml_node, as the cast cannot check it; the same holds for
// ReadMoreXML.
void SlotData::WriteMoreXML(void* rootNode) const {
  static_cast<pugi::xml_node*>(rootNode)->append_child("info").text().set(note.c_str());
}

bool SlotData::ReadMoreXML(const void* rootNode) {
  const auto& root = *static_cast<const pugi::xml_node*>(rootNode);
  pugi::xml_node info = root.child("info");
  // A snapshot without an info element is accepted and gets an empty note.
  note = info ? info.text().get() : "";
  return true;
}

std::optional<SlotData> SlotData::DeserializeFromByteArray(const std::string& bytes) {
  pugi::xml_document doc;
  // Line feeds of the note stay as they are.
  if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                       pugi::encoding_utf8)) {
    return std::nullopt;
  }
  pugi::xml_node root = doc.child("SlotData");
  if (!root) return std::nullopt;
  SlotData data;
  for (pugi::xml_node item = root.first_child(); item && std::string(item.name()) == "item";
       item = item.next_sibling()) {
    data.Add(item.child("key").child("string").text().get(), item.child("value").child("string").text().get());
  }
  data.ReadMoreXML(&root);
  return data;
}

bool SlotData::SerializeToFile(const std::string& path, std::string* error) const {
  std::string failure;
  if (engine::DurableFile::Replace(path, SerializeToBytes(), failure)) return true;
  // Callers that do not need the reason may pass null.
  if (error != nullptr) *error = failure;
  return false;
}

std::optional<SlotData> SlotData::DeserializeFromFile(const std::string& path) {
  // Binary mode hands the bytes to the parser without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DeserializeFromByteArray(bytes);
}

}  // namespace ZK
