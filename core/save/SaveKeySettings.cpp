/*
 * Finds the two save keys of a data folder. Resolve takes them from the environment when both
 * variables are set; otherwise the key file supplies whichever is not. A new pair is generated and
 * written only when the caller allows it, neither variable is set and the file gave no keys
 * without being malformed. A malformed file is reported and left alone, because a new pair would
 * not open a save written with the old one.
 */
#include "core/save/SaveKeySettings.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SecureWipe.h"
#include "core/save/SerializationLog.h"
#include "engine/prefs/DurableFile.h"

namespace ZK::SaveSystem {

namespace {

constexpr const char* kCategory = "Save";

std::optional<std::string> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// Removing '\r' lets a file with CRLF line ends read the same as one with plain line feeds.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Each object overwrites its own two strings, including short-lived ones such as the pair read
// inside Resolve.
SaveKeys::~SaveKeys() {
  SecureWipe(key1);
  SecureWipe(key2);
}

std::string SaveKeySettings::KeyFilePath(const std::string& folder) {
  return (std::filesystem::path(folder) / FileName).string();
}

SaveKeys SaveKeySettings::Generate() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr unsigned kCount = sizeof(kChars) - 1;  // 62
  SaveKeys keys;
  while (keys.key2.size() < Key2Length) {
    unsigned char b = 0;
    if (RAND_bytes(&b, 1) != 1) throw std::runtime_error("random bytes are not available");
    // 256 % 62 is 8, so bytes 248 to 255 are drawn again. The 248 values left give each character
    // exactly four bytes; without this the first eight characters would come up more often.
    if (b >= 256 - 256 % kCount) continue;  // keeps the draw uniform
    keys.key2.push_back(kChars[b % kCount]);
  }
  // key1 is derived from the finished key2, so the two belong together as a pair.
  Bytes key = AESEncryption::GenerateKey(keys.key2);
  keys.key1 = ByteEncoding::ToBase64(key);
  SecureWipe(key);
  return keys;
}

std::optional<SaveKeys> SaveKeySettings::ReadKeyFile(const std::string& path, bool& malformed) {
  malformed = false;
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened looks like a missing one, with malformed still false, and so lets
  // Resolve try to create it.
  if (!file) return std::nullopt;
  std::stringstream buffer;
  buffer << file.rdbuf();
  std::string text = buffer.str();

  struct stat st {};
  // The mask 077 covers the group and other bits: mode 0640 leaves 040 and is logged, 0600 leaves
  // 0. The keys are read in either case.
  if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
    Serialization::SerializationLog::Error(
        kCategory, "The key file " + path + " can be read by other users; restrict it to its owner (mode 0600)");
  }

  SaveKeys keys;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    const std::string_view line = Trim(rest.substr(0, nl));
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    if (line.empty() || line.front() == '#') continue;
    // Splitting at the first '=' keeps Base64 padding in the value: "key1=abc=" gives "abc=".
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      malformed = true;
      continue;
    }
    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (name == "key1") {
      // A repeated name overwrites the earlier value, so the last line counts.
      keys.key1 = std::string(value);
    } else if (name == "key2") {
      keys.key2 = std::string(value);
    } else {
      malformed = true;
    }
  }
  // Must follow the loop, whose views point into text; keys holds its own copies.
  SecureWipe(text);
  if (keys.key1.empty() || keys.key2.empty()) malformed = true;
  if (malformed) return std::nullopt;
  return keys;
}

bool SaveKeySettings::WriteKeyFile(const std::string& path, const SaveKeys& keys, std::string& error) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

  std::string text = "# Save keys of this data folder. Losing them makes the save unreadable.\nkey1=" + keys.key1 +
                     "\nkey2=" + keys.key2 + "\n";
  error.clear();
  const engine::DurableFile::CreateResult result = engine::DurableFile::CreateOnce(target, text, error);
  SecureWipe(text);
  if (result == engine::DurableFile::CreateResult::Exists) error.clear();  // another start made it first
  // False with an empty error means the file already existed, and Resolve then reads it.
  return result == engine::DurableFile::CreateResult::Created;
}

void SaveKeySettings::RemoveStaleTemporaries(const std::string& folder) {
  engine::DurableFile::RemoveStaleTemporaries(KeyFilePath(folder));
}

std::optional<SaveKeys> SaveKeySettings::Resolve(const std::string& folder, bool create, std::string& problem) {
  problem.clear();
  std::optional<std::string> env1 = FromEnvironment(Key1Variable);
  std::optional<std::string> env2 = FromEnvironment(Key2Variable);
  if (env1 && env2) return SaveKeys(std::move(*env1), std::move(*env2));

  const std::string path = KeyFilePath(folder);
  bool malformed = false;
  std::optional<SaveKeys> file = ReadKeyFile(path, malformed);
  std::string writeError;
  // With one variable set nothing is generated, since that key would be mixed with half of an
  // unrelated pair.
  if (!file && !malformed && create && !env1 && !env2) {
    const SaveKeys fresh = Generate();
    if (WriteKeyFile(path, fresh, writeError)) return fresh;
    // Another start may have made the file meanwhile.
    file = ReadKeyFile(path, malformed);
  }
  if (!file) {
    // Tested first because the second read may also have found a malformed file.
    if (malformed) {
      problem = "is malformed: it needs one line key1=... and one line key2=...";
    } else if (!writeError.empty()) {
      problem = "could not be made: " + writeError;
    } else {
      problem = "is missing or unreadable";
    }
    return std::nullopt;
  }
  // With only the first variable set, key1 comes from the environment and key2 from the file.
  return SaveKeys(env1 ? std::move(*env1) : file->key1, env2 ? std::move(*env2) : file->key2);
}

}  // namespace ZK::SaveSystem
