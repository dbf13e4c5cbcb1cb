#pragma once

#include <string>

#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"

namespace testsupport {

// The XML text of a saved state as the save writes it, without the
// byte-order mark.
template <class T>
std::string SavedXml(const T& state) {
  const auto bytes = ZK::Serialization::SerializationUtility::SerializeToByteArray(state, false, nullptr);
  std::string text(bytes.begin(), bytes.end());
  const std::string bom = ZK::Serialization::XmlUtility::BOM;
  if (text.rfind(bom, 0) == 0) text.erase(0, bom.size());
  return text;
}

}  // namespace testsupport
