#include "app/SaveTool.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SecureStorage.h"
#include "core/save/XmlUtility.h"
#include "core/save/ZipUtility.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

namespace {

using ZK::Bytes;
using ZK::SaveSystem::AESEncryption;
using ZK::SaveSystem::ByteEncoding;
using ZK::SaveSystem::SecureStorage;
using ZK::SaveSystem::ZipUtility;
using ZK::Serialization::XmlDocument;
using ZK::Serialization::XmlReader;
using ZK::Serialization::XmlUtility;

constexpr const char* kUsage =
    "usage: game save dump [--data-dir DIR]\n"
    "       game save check [--data-dir DIR]\n";

bool StartsWith(const Bytes& b, std::initializer_list<std::uint8_t> prefix) {
  if (b.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (const std::uint8_t p : prefix) {
    if (b[i++] != p) return false;
  }
  return true;
}

bool LooksLikeXml(const Bytes& b) { return StartsWith(b, {0xEF, 0xBB, 0xBF}) || StartsWith(b, {'<'}); }

struct Decoded {
  SecureStorage::Dictionary entries;
  std::vector<std::string> layers;
  std::string error;  // empty when every layer decoded
  int readErrors = 0;
};

// Walks the layers from the outside in, recognising each by its bytes, so a
// store written with any combination of switches reads.
Decoded Decode(const std::string& text, const std::string& dataDir) {
  Decoded d;
  Bytes bytes;
  if (!ByteEncoding::TryFromBase64(text, bytes)) {
    d.error = "Base64 layer: the value is not Base64 (or exceeds the size limit)";
    return d;
  }
  d.layers.push_back("Base64");
  const char* stage = "cipher layer: ";
  try {
    if (!LooksLikeXml(bytes) && !StartsWith(bytes, {0x1F, 0x8B})) {
      const auto keys = ZK::SaveSystem::SaveKeySettings::Resolve(dataDir, false);
      if (!keys) {
        d.error = "cipher layer: the value is encrypted but no save keys were found";
        return d;
      }
      AESEncryption aes;
      if (!aes.LoadData(keys->key1, keys->key2)) {
        d.error = "cipher layer: the save keys do not form a usable key";
        return d;
      }
      bytes = AESEncryption::Decrypt(bytes, &*aes.encryption);
      d.layers.push_back("AES");
    }
    stage = "gzip layer: ";
    if (StartsWith(bytes, {0x1F, 0x8B})) {
      Bytes xml;
      ZipUtility::UnzipStream(xml, bytes);
      bytes.swap(xml);
      d.layers.push_back("gzip");
    }
  } catch (const std::exception& e) {
    d.error = std::string(stage) + e.what();
    return d;
  }
  try {
    if (!XmlUtility::DeserializeXML(bytes, d.entries)) {
      d.error = "XML layer: no SerializableDictionaryOfStringString element";
      return d;
    }
  } catch (const std::exception& e) {
    d.error = std::string("XML layer: ") + e.what();
    return d;
  }
  d.layers.push_back("XML");
  d.readErrors = d.entries.ReadErrors();
  if (d.readErrors > 0) d.error = "XML layer: " + std::to_string(d.readErrors) + " entries could not be read";
  return d;
}

std::string Indented(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  return text.str();
}

void PrintEntry(std::ostream& out, const std::string& key, const std::string& value) {
  Bytes raw;
  if (ByteEncoding::TryFromBase64(value, raw) && LooksLikeXml(raw)) {
    try {
      const XmlDocument doc = XmlDocument::Parse(raw);
      pugi::xml_node wrapper = doc.Root().child("SaveDataWrapper");
      if (wrapper) {
        const std::string data = XmlReader::TextOf(wrapper.child("data"));
        out << key << "  (record, version " << XmlReader::TextOf(wrapper.child("version")) << ")\n";
        Bytes state;
        if (!data.empty() && ByteEncoding::TryFromBase64(data, state) && LooksLikeXml(state)) {
          const XmlDocument stateDoc = XmlDocument::Parse(state);
          for (pugi::xml_node n = stateDoc.Root().first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) out << Indented(n);
          }
        } else {
          out << "  data: " << data << "\n";
        }
        return;
      }
      out << key << "  (XML)\n";
      for (pugi::xml_node n = doc.Root().first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) out << Indented(n);
      }
      return;
    } catch (const std::exception&) {
      // Not XML after all: shown as the text it is.
    }
  }
  out << key << " = " << value << "\n";
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir) {
  return RunSaveCommand(args, dataDir, std::cout, std::cerr);
}

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                   std::ostream& err) {
  std::string command;
  std::string folder = dataDir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "save" && i == 0) continue;
    if (a == "--data-dir") {
      if (i + 1 >= args.size()) {
        err << "game save: --data-dir needs a folder\n" << kUsage;
        return 2;
      }
      folder = args[++i];
    } else if (a.rfind("--data-dir=", 0) == 0) {
      folder = a.substr(11);
    } else if (a == "--help" || a == "-h") {
      out << kUsage;
      return 0;
    } else if (command.empty() && (a == "dump" || a == "check")) {
      command = a;
    } else {
      err << "game save: unknown argument '" << a << "'\n" << kUsage;
      return 2;
    }
  }
  if (command.empty()) {
    err << "game save: dump or check is needed\n" << kUsage;
    return 2;
  }
  if (folder.empty()) folder = engine::Application::persistentDataPath();

  engine::PlayerPrefs::Open(folder);
  const std::string key = SecureStorage::GetCurrentSlotKey("_secured_");
  const std::string value = engine::PlayerPrefs::GetString(key, "");
  if (value.empty()) {
    err << "game save: no save under '" << key << "' in " << folder << "\n";
    return 2;
  }

  const Decoded decoded = Decode(value, folder);
  std::string layers;
  for (const auto& l : decoded.layers) layers += (layers.empty() ? "" : ", ") + l;

  if (command == "check") {
    if (!decoded.error.empty()) {
      err << "game save: the save under '" << key << "' does not decode: " << decoded.error << "\n";
      return 1;
    }
    out << "ok: '" << key << "' decodes (" << layers << "), " << decoded.entries.Count() << " entries\n";
    return 0;
  }

  out << "save '" << key << "' in " << folder << ": layers " << (layers.empty() ? "none" : layers) << ", "
      << decoded.entries.Count() << " entries\n";
  for (const auto& [k, v] : decoded.entries) PrintEntry(out, k, v);
  if (!decoded.error.empty()) {
    err << "game save: " << decoded.error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace flipride
