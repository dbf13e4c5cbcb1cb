#pragma once

#include <cstdint>
#include <string>

namespace flipride {

// One remote value whose key starts with its version: three characters
// holding the version as a decimal number, one separator (an underscore by
// convention, though any character is skipped), then the value's name.
class VersionedRemoteData {
 public:
  // A key whose first three characters are no decimal integer is a
  // std::invalid_argument naming them; a key shorter than four characters
  // is one too.
  VersionedRemoteData(const std::string& key, std::string value);

  std::int32_t Version() const { return version; }
  const std::string& VersionedKey() const { return versionedKey; }
  const std::string& Key() const { return key; }
  const std::string& Data() const { return data; }

 private:
  std::int32_t version = 0;
  std::string versionedKey;
  std::string key;
  std::string data;
};

}  // namespace flipride
