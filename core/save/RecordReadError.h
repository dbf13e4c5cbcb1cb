#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/save/SaveLayers.h"
#include "core/save/SerializationUtility.h"

namespace ZK::SaveSystem {

// Why a handler's stored text gave it no state: the layer where reading it
// as T stops, or, when it does read, that its upgrade gave nothing.
template <class T>
SaveReadError RecordReadError(const std::optional<std::string>& data) {
  SaveReadError error{SaveLayer::XML, "the stored state has no upgrade to this version"};
  auto probe = std::make_unique<T>();
  if (data) Serialization::SerializationUtility::TryDeserializeFromBase64(*data, *probe, false, nullptr, &error);
  return error;
}

}  // namespace ZK::SaveSystem
