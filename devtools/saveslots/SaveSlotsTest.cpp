#include "devtools/saveslots/SaveSlotsTest.h"

#include "core/lifecycle/Core.h"
#include "core/save/SaveGameManager.h"

namespace ZK {

void SaveSlotsTest::Start() {
  if (Core* core = Core::Instance()) {
    core->save.RegisterSaveGameHandler(*this);
    registered_ = true;
  }
}

void SaveSlotsTest::OnDestroy() {
  if (!registered_) return;
  if (Core* core = Core::Instance()) core->save.UnregisterSaveGameHandler(*this);
}

void SaveSlotsTest::Confirm() {
  text = inputField;
  if (SaveSlots* asset = slots.Get()) asset->textToNote = inputField;
}

void SaveSlotsTest::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  if (loaded && loaded->data) text = *loaded->data;
}

void SaveSlotsTest::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
}

}  // namespace ZK
