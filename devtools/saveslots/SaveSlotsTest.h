#pragma once

#include <string>

#include "core/save/ISaveDataHandler.h"
#include "devtools/saveslots/SaveSlots.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace ZK {

// Checks that a value survives a snapshot round trip: its shown text is its
// saved state (key "TestSaveSlots", version 0, always dirty), and confirming
// the typed text (the confirm button) sets both the shown text and the
// snapshot note.
class SaveSlotsTest : public engine::Component, public SaveSystem::ISaveDataHandler {
 public:
  std::string text;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<SaveSlots> slots;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("inputField", inputField);
    v("confirmButton", confirmButton);
    v("slots", slots);
  }

  // Registers the handler and binds the confirm button.
  void Start() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void OnDestroy() override;
  // What the confirm button does: the field's text (none without a field)
  // becomes the shown text and the note.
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
