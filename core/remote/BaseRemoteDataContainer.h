#pragma once

#include <string>
#include <utility>

#include "engine/asset/Asset.h"

namespace ZK::RemoteSettings {

// A named text value of a remotely managed container.
struct StringField {
  std::string name;
  std::string data;

  StringField() = default;
  StringField(std::string key, std::string defaultValue) : name(std::move(key)), data(std::move(defaultValue)) {}

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("data", data);
  }
};

// The kind of asset that remotely managed settings point to.
class BaseRemoteDataContainer : public engine::Asset {
 public:
  StringField segment{"segment", "NoSegment"};

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("segment", segment);
  }

 protected:
  BaseRemoteDataContainer() = default;
};

}  // namespace ZK::RemoteSettings
