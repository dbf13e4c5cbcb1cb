/*
 * Takes part in saving as a handler whose data is the text itself, and passes confirmed input on
 * to the snapshot note. Start must run before saving can reach it, and OnDestroy undoes the
 * registration.
 */
#include "devtools/saveslots/SaveSlotsTest.h"

#include "core/lifecycle/Core.h"
#include "core/save/SaveGameManager.h"

namespace ZK {

void SaveSlotsTest::Start() {
  if (Core* core = Core::Instance()) {
    core->save.RegisterSaveGameHandler(*this);
    registered_ = true;
  }
  if (engine::Button* button = confirmButton.Get()) button->onClick.Connect([this] { Confirm(); });
}

void SaveSlotsTest::RemapReferences(const engine::CloneContext& context) {
  inputField = context.Remap(inputField);
  confirmButton = context.Remap(confirmButton);
}

void SaveSlotsTest::OnDestroy() {
  // Without a core at Start there is nothing to undo. The core is looked up again because it may
  // have gone since then.
  if (!registered_) return;
  if (Core* core = Core::Instance()) core->save.UnregisterSaveGameHandler(*this);
}

void SaveSlotsTest::Confirm() {
  engine::InputField* field = inputField.Get();
  text = field != nullptr ? field->text() : std::string();
  if (SaveSlots* asset = slots.Get()) asset->SetNote(text);
}

void SaveSlotsTest::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  // Loading without data keeps the current text instead of emptying it.
  if (loaded && loaded->data) text = *loaded->data;
}

void SaveSlotsTest::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
}

}  // namespace ZK
