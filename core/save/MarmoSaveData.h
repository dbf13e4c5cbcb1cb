#pragma once

#include "core/save/ISaveDataHandler.h"

namespace ZK::SaveSystem {

// Base of every saved state: a plain record of the feature's values (with
// Fields and an XmlName) that knows the handler it belongs to. The handler is
// not part of the saved form.
class MarmoSaveData : public IMarmoSaveData {
 public:
  MarmoSaveData() = default;
  MarmoSaveData(const MarmoSaveData&) = default;
  MarmoSaveData& operator=(const MarmoSaveData&) = default;
  ~MarmoSaveData() override = default;

  ISaveDataHandler* SaveDataHandler() const { return handler_; }

  void Initialize(ISaveDataHandler* handler) override { handler_ = handler; }
  // The next save writes this state. A state must be initialised by its
  // handler first; without one there is nothing to mark.
  void SetDirty() override;

  template <class V>
  void Fields(V&) {}

 private:
  ISaveDataHandler* handler_ = nullptr;
};

}  // namespace ZK::SaveSystem
