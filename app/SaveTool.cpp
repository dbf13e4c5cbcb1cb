#include "app/SaveTool.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "core/save/AESEncryption.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveKeySettings.h"
#include "core/save/SaveLayers.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "core/save/XmlReader.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

namespace {

using ZK::SaveSystem::AESEncryption;
using ZK::SaveSystem::SaveDataWrapper;
using ZK::SaveSystem::SaveKeySettings;
using ZK::SaveSystem::SaveLayer;
using ZK::SaveSystem::SaveLayers;
using ZK::SaveSystem::SaveReadError;
using ZK::SaveSystem::SecureStorage;
using ZK::Serialization::SerializationUtility;
using ZK::Serialization::XmlDocument;

constexpr const char* kUsage =
    "usage: game save dump [--data-dir DIR]\n"
    "       game save check [--data-dir DIR]\n";

struct StoreRead {
  SecureStorage::Dictionary entries;
  std::optional<SaveReadError> error;
};

// The layers the game's store reads, by its configured switches.
std::string LayerList(const SecureStorage& config) {
  std::string layers = "Base64";
  if (config.encrypted) layers += ", AES";
  if (config.compressed) layers += ", gzip";
  return layers + ", XML";
}

// The cipher from the keys the game would use for this folder (environment,
// else the key file); never makes keys.
std::optional<AESEncryption> GameCipher(const std::string& folder, SaveReadError& error) {
  std::string problem;
  const auto keys = SaveKeySettings::Resolve(folder, false, problem);
  if (!keys) {
    SaveLayers::Fail(&error, SaveLayer::AES, "no save keys (GAME_SAVE_KEY1/2, or save.key " + problem + ")");
    return std::nullopt;
  }
  AESEncryption aes;
  try {
    if (aes.LoadData(keys->key1, keys->key2)) return aes;
  } catch (const std::exception&) {
    // A key1 that is not Base64: the same answer as any other unusable key.
  }
  SaveLayers::Fail(&error, SaveLayer::AES, "the save keys do not form a usable key");
  return std::nullopt;
}

// Reads the stored text exactly as the game's store would: its configured
// layers with its keys, nothing guessed from the bytes.
StoreRead ReadStore(const SecureStorage& config, const std::string& text, const std::string& folder) {
  StoreRead read;
  SaveReadError error;
  std::optional<AESEncryption> aes;
  if (config.encrypted && !(aes = GameCipher(folder, error))) {
    read.error = error;
    return read;
  }
  const ZK::SaveSystem::AesCipher* cipher = aes ? &*aes->encryption : nullptr;
  if (!SerializationUtility::TryDeserializeFromBase64(text, read.entries, config.compressed, cipher, &error)) {
    read.error = error;
  } else if (const int broken = read.entries.ReadErrors(); broken > 0) {
    read.error = SaveReadError{SaveLayer::XML, std::to_string(broken) + " entries could not be read"};
  }
  return read;
}

// Every element of the document, indented, each ending with a newline.
std::string IndentedElements(const XmlDocument& doc) {
  std::ostringstream text;
  for (pugi::xml_node n = doc.Root().first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) n.print(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  }
  std::string out = text.str();
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// The XML under a Base64 text (a handler's state, or an object stored
// directly); absent when the text is not that.
std::optional<std::string> XmlUnderBase64(const std::string& text) {
  auto bytes = SaveLayers::Unwrap(text, false, nullptr, nullptr);
  if (!bytes) return std::nullopt;
  try {
    std::string xml = IndentedElements(XmlDocument::Parse(std::move(*bytes)));
    if (!xml.empty()) return xml;
  } catch (const std::exception&) {
    // Bytes that are not XML: the caller shows the text as it is.
  }
  return std::nullopt;
}

// One block: the header line, the XML (or the saved text when it is not
// XML) and a blank line.
void PrintRecord(std::ostream& out, const std::string& key, const SaveDataWrapper& record) {
  out << key << "  (record, version " << record.version << ")\n";
  const std::string data = record.data.value_or("");
  if (auto state = XmlUnderBase64(data)) {
    out << *state;
  } else {
    out << "  data: " << data << "\n";
  }
  out << "\n";
}

void PrintEntry(std::ostream& out, const std::string& key, const std::string& value) {
  SaveDataWrapper record;
  if (SerializationUtility::TryDeserializeFromBase64(value, record, false, nullptr)) {
    PrintRecord(out, key, record);
  } else if (auto xml = XmlUnderBase64(value)) {
    out << key << "  (XML)\n" << *xml << "\n";
  } else {
    out << key << " = " << value << "\n";
  }
}

// The words after "save": the command and the folder. Sets exitCode when
// the command line itself is the answer (help or a usage error).
struct SaveCommandLine {
  std::string command;
  std::string folder;
  std::optional<int> exitCode;
};

SaveCommandLine ParseSaveCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                                 std::ostream& err) {
  SaveCommandLine line{{}, dataDir, std::nullopt};
  auto usageError = [&](const std::string& what) {
    err << "game save: " << what << "\n" << kUsage;
    line.exitCode = 2;
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "save" && i == 0) continue;
    if (a == "--data-dir") {
      if (i + 1 >= args.size()) return usageError("--data-dir needs a folder");
      line.folder = args[++i];
    } else if (a.rfind("--data-dir=", 0) == 0) {
      line.folder = a.substr(11);
    } else if (a == "--help" || a == "-h") {
      out << kUsage;
      line.exitCode = 0;
      return line;
    } else if (line.command.empty() && (a == "dump" || a == "check")) {
      line.command = a;
    } else {
      return usageError("unknown argument '" + a + "'");
    }
  }
  if (line.command.empty()) return usageError("dump or check is needed");
  if (line.folder.empty()) line.folder = engine::Application::persistentDataPath();
  return line;
}

// The save of one preference file as it stands: the game's own reading
// falls back to the backup, which would hide a damaged main file.
struct FileSave {
  engine::PreferenceStore::FileContent file;
  std::string key;
  std::string value;
};

FileSave ReadFileSave(const SecureStorage& config, const std::string& path) {
  FileSave save{engine::PreferenceStore::ReadFile(path), {}, {}};
  const std::int32_t slot = save.file.GetInt(config.preferenceKey + SecureStorage::SLOT_KEY, 0);
  save.key = SecureStorage::SlotKey(config.preferenceKey, slot);
  save.value = save.file.GetString(save.key, "");
  return save;
}

// `name` is empty for the main file, else the backup's description.
int CheckFile(const SecureStorage& config, const FileSave& save, const std::string& name, const std::string& folder,
              std::ostream& out, std::ostream& err) {
  const std::string which = name.empty() ? "the save" : name + "'s save";
  if (save.file.state == engine::PreferenceStore::FileState::Bad) {
    err << "game save: " << which << " cannot be read: " << save.file.error << "\n";
    return 1;
  }
  if (save.value.empty()) {
    if (!name.empty()) return 0;
    err << "game save: " << which << " is missing under '" << save.key << "' in " << folder << "\n";
    return 1;
  }
  const StoreRead read = ReadStore(config, save.value, folder);
  if (read.error) {
    err << "game save: " << which << " under '" << save.key << "' does not decode: " << read.error->Text() << "\n";
    return 1;
  }
  out << "ok: " << (name.empty() ? "" : name + " ") << "'" << save.key << "' decodes (" << LayerList(config) << "), "
      << read.entries.Count() << " entries\n";
  return 0;
}

// The main file and the backup each on their own: exit 0 when both that
// exist decode, 2 when neither holds a save.
int Check(const std::string& folder, std::ostream& out, std::ostream& err) {
  const SecureStorage config;
  using State = engine::PreferenceStore::FileState;
  const std::filesystem::path dir(folder);
  const FileSave main = ReadFileSave(config, (dir / engine::PreferenceStore::kFileName).string());
  const FileSave backup = ReadFileSave(config, (dir / engine::PreferenceStore::kBackupName).string());
  if (main.value.empty() && backup.value.empty() && main.file.state != State::Bad && backup.file.state != State::Bad) {
    err << "game save: no save under '" << main.key << "' in " << folder << "\n";
    return 2;
  }
  const int mainResult = CheckFile(config, main, "", folder, out, err);
  const int backupResult = CheckFile(config, backup, "backup " + std::string(engine::PreferenceStore::kBackupName), folder, out, err);
  return mainResult != 0 ? mainResult : backupResult;
}

int Dump(const std::string& key, const std::string& folder, const StoreRead& read, const std::string& layers,
         std::ostream& out, std::ostream& err) {
  out << "save '" << key << "' in " << folder << ": layers " << layers << ", " << read.entries.Count()
      << " entries\n\n";
  for (const auto& [k, v] : read.entries) PrintEntry(out, k, v);
  if (read.error) {
    err << "game save: the save under '" << key << "' does not decode: " << read.error->Text() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir) {
  return RunSaveCommand(args, dataDir, std::cout, std::cerr);
}

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                   std::ostream& err) {
  const SaveCommandLine line = ParseSaveCommand(args, dataDir, out, err);
  if (line.exitCode) return *line.exitCode;

  if (line.command == "check") return Check(line.folder, out, err);
  engine::PlayerPrefs::Open(line.folder);
  const SecureStorage config;
  const std::string key = SecureStorage::GetCurrentSlotKey(config.preferenceKey);
  const std::string value = engine::PlayerPrefs::GetString(key, "");
  if (value.empty()) {
    err << "game save: no save under '" << key << "' in " << line.folder << "\n";
    return 2;
  }
  const StoreRead read = ReadStore(config, value, line.folder);
  return Dump(key, line.folder, read, LayerList(config), out, err);
}

}  // namespace flipride
