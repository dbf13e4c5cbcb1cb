#pragma once

#include <string>

#include "core/save/ISaveDataHandler.h"
#include "devtools/saveslots/SaveSlots.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace ZK {

// Checks that a value survives a snapshot round trip: its shown text is its
// saved state (key "TestSaveSlots", version 0, always dirty), and confirming
// the typed text sets both the shown text and the snapshot note.
class SaveSlotsTest : public engine::Component, public SaveSystem::ISaveDataHandler {
 public:
  std::string text;
  std::string inputField;
  engine::Ref<SaveSlots> slots;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("slots", slots);
  }

  void Start() override;
  void OnDestroy() override;
  // The confirm button.
  void Confirm();

  std::string SaveDataKey() const override { return "TestSaveSlots"; }
  std::int32_t SaveDataVersion() const override { return 0; }
  bool IsDirtySaveData() const override { return true; }
  void SetIsDirtySaveData(bool) override {}
  void CreateNewSaveData() override {}
  std::optional<std::string> GetSaveData() override { return text; }
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;

 private:
  bool registered_ = false;
};

}  // namespace ZK
