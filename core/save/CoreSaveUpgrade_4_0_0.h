#pragma once

#include <string>

#include "core/lifecycle/CoreInitializedEventListener.h"

namespace ZK::SaveSystem {

class SaveGameManager;

// Carries the earlier JSON save ("_SaveKey_") over into the save store, once:
// while the store holds no "CoreVersion", the old records are copied in and
// handed to their registered handlers (so their current states do not
// overwrite them), and the store is saved. The old value is deleted only
// after that save succeeded and only when all of it could be read; an
// unreadable value is kept with an error line.
class CoreSaveUpgrade_4_0_0 : public CoreInitialization::CoreInitializedEventListener {
 public:
  static constexpr const char* OLD_SAVE_KEY = "_SaveKey_";

  void OnInitialize(Core& core) override;
  void HandleSaveGameMigration();
  // Copies the records under the preference key into the store. True when
  // a value was there and every part of it was read.
  bool ConvertFromJSONStringDictionary(const std::string& key);

  template <class V>
  void Fields(V& v) {
    CoreInitialization::CoreInitializedEventListener::Fields(v);
  }

 private:
  SaveGameManager* saveGameManager = nullptr;
};

}  // namespace ZK::SaveSystem
