#pragma once

#include <stdexcept>
#include <string>

namespace ZK::SaveSystem {

// A stored value that fails one of the save layers (Base64, cipher, gzip,
// XML). Callers of the decode path turn it into "no data".
class CorruptDataException : public std::runtime_error {
 public:
  explicit CorruptDataException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace ZK::SaveSystem
