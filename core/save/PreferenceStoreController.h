#pragma once

#include "core/save/BaseSaveController.h"

namespace ZK::SaveSystem {

// The key-value interface straight on the preference store, for values that
// belong to the device rather than the save (audio switches).
class PreferenceStoreController : public BaseSaveController {
 public:
  void Initialize() override {}
  // Persists the preference store.
  bool Save(bool useBackup) override;
  void DeleteAll() override;
  void DeleteKey(const std::string& key) override;

  float GetFloat(const std::string& key, float defaultValue) const override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool HasKey(const std::string& key) const override;

  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
};

}  // namespace ZK::SaveSystem
