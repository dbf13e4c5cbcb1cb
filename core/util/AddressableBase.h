#pragma once

#include <functional>

#include "engine/object/Component.h"

namespace ZK {

// A scene component that loads something by address for its own object
// (the mesh of a vehicle model).
class AddressableBase : public engine::Component {
 public:
  virtual bool IsMadeAddressable() const = 0;
  virtual void Load(std::function<void()> onLoadCompleted) = 0;
  virtual void Unload() = 0;

 protected:
  AddressableBase() = default;
  AddressableBase(const AddressableBase&) = default;
};

}  // namespace ZK
