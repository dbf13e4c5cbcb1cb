/*
 * Splits a received key into a three-character version, one separator and the name, and throws
 * when no version can be read.
 */
#include "services/remote/VersionedRemoteData.h"

#include <charconv>
#include <stdexcept>

namespace flipride {

VersionedRemoteData::VersionedRemoteData(const std::string& receivedKey, std::string value)
    : versionedKey(receivedKey), data(std::move(value)) {
  // Four characters are the least accepted: 001_ passes and has an empty name.
  if (receivedKey.size() < 4) throw std::invalid_argument("the key \"" + receivedKey + "\" has no version prefix");
  const std::string prefix = receivedKey.substr(0, 3);
  // Leading and trailing blanks are allowed around the number, as a decimal
  // reader takes them.
  std::size_t from = prefix.find_first_not_of(' ');
  std::size_t to = prefix.find_last_not_of(' ');
  std::int32_t number = 0;
  const char* first = prefix.data() + (from == std::string::npos ? 0 : from);
  const char* last = prefix.data() + (to == std::string::npos ? 0 : to + 1);
  if (first < last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, number);
  // The number must fill the trimmed prefix, so 1a2 is refused although its 1 parses.
  if (from == std::string::npos || error != std::errc() || end != last)
    throw std::invalid_argument("invalid version \"" + prefix + "\"");
  version = number;
  // The fourth character is dropped whatever it is: 012_Shop gives version 12 and key Shop.
  key = receivedKey.substr(4);
}

}  // namespace flipride
