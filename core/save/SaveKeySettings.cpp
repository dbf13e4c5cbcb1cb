#include "core/save/SaveKeySettings.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SerializationLog.h"

namespace ZK::SaveSystem {

namespace {

constexpr const char* kCategory = "Save";

void Wipe(std::string& s) {
  if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
}

std::optional<std::string> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

SaveKeys::~SaveKeys() {
  Wipe(key1);
  Wipe(key2);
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
    if (b >= 256 - 256 % kCount) continue;  // keeps the draw uniform
    keys.key2.push_back(kChars[b % kCount]);
  }
  Bytes key = AESEncryption::GenerateKey(keys.key2);
  keys.key1 = ByteEncoding::ToBase64(key);
  OPENSSL_cleanse(key.data(), key.size());
  return keys;
}

std::optional<SaveKeys> SaveKeySettings::ReadKeyFile(const std::string& path, bool& malformed) {
  malformed = false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream buffer;
  buffer << file.rdbuf();
  std::string text = buffer.str();

  struct stat st {};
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
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      malformed = true;
      continue;
    }
    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (name == "key1") {
      keys.key1 = std::string(value);
    } else if (name == "key2") {
      keys.key2 = std::string(value);
    } else {
      malformed = true;
    }
  }
  Wipe(text);
  if (keys.key1.empty() || keys.key2.empty()) malformed = true;
  if (malformed) {
    Serialization::SerializationLog::Error(kCategory, "The key file " + path +
                                                          " is malformed: it needs one line key1=... and one "
                                                          "line key2=...");
    return std::nullopt;
  }
  return keys;
}

bool SaveKeySettings::WriteKeyFile(const std::string& path, const SaveKeys& keys) {
  const std::filesystem::path target(path);
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  // Written whole under a temporary name, then linked into place: the key
  // file either exists complete or not at all, and is never replaced.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    Serialization::SerializationLog::Error(kCategory,
                                           "Cannot create the key file " + temp + ": " + std::strerror(errno));
    return false;
  }
  std::string text = "# Save keys of this data folder. Losing them makes the save unreadable.\nkey1=" + keys.key1 +
                     "\nkey2=" + keys.key2 + "\n";
  const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  Wipe(text);
  ::close(fd);
  bool linked = false;
  int linkError = 0;
  if (written) {
    linked = ::link(temp.c_str(), path.c_str()) == 0;
    linkError = errno;
  }
  ::unlink(temp.c_str());
  if (!linked) {
    if (written && linkError == EEXIST) return false;  // another start made it first
    Serialization::SerializationLog::Error(
        kCategory, "Cannot write the key file " + path + ": " + std::strerror(written ? linkError : errno));
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<SaveKeys> SaveKeySettings::Resolve(const std::string& folder, bool create) {
  std::optional<std::string> env1 = FromEnvironment(Key1Variable);
  std::optional<std::string> env2 = FromEnvironment(Key2Variable);
  if (env1 && env2) return SaveKeys(std::move(*env1), std::move(*env2));

  const std::string path = KeyFilePath(folder);
  bool malformed = false;
  std::optional<SaveKeys> file = ReadKeyFile(path, malformed);
  if (!file && !malformed && create && !env1 && !env2) {
    const SaveKeys fresh = Generate();
    if (WriteKeyFile(path, fresh)) return fresh;
    // Another start may have made the file meanwhile.
    file = ReadKeyFile(path, malformed);
  }
  if (!file) {
    if (!malformed) {
      Serialization::SerializationLog::Error(kCategory, std::string("No save keys: set ") + Key1Variable + " and " +
                                                            Key2Variable + " or provide the key file " + path);
    }
    return std::nullopt;
  }
  return SaveKeys(env1 ? std::move(*env1) : file->key1, env2 ? std::move(*env2) : file->key2);
}

}  // namespace ZK::SaveSystem
