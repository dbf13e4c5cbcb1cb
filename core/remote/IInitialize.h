#pragma once

namespace ZK::RemoteSettings {

// An asset that is set up explicitly once it is loaded.
class IInitialize {
 public:
  virtual ~IInitialize() = default;
  virtual void Initialize() = 0;
};

// Marks the stable assets that keep a static instance.
class ISingletonStableAsset : public IInitialize {};

}  // namespace ZK::RemoteSettings
