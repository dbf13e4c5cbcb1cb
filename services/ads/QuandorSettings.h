#pragma once

#include <string>

#include "engine/asset/Asset.h"

namespace flipride {

// The publisher SDK's own settings asset ("QuandorSettings"): the ad unit
// ids of each platform's configuration. Configuration, never compiled in.
class QuandorSettings : public engine::Asset {
 public:
  static constexpr const char* RESOURCE_NAME = "QuandorSettings";

  std::string androidBannerId;
  std::string iosBannerId;

  template <class V>
  void Fields(V& v) {
    v("androidBannerId", androidBannerId);
    v("iosBannerId", iosBannerId);
  }

  // The banner id of the running platform's configuration (the Android one
  // on Android, the iOS one otherwise).
  std::string BannerAdUnit() const;
};

}  // namespace flipride
