#pragma once

#include <string>
#include <vector>

#include "devtools/saveslots/SaveSlots.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "presentation/ui/SetTextCore.h"

namespace ZK {

class UI_SaveSlots;

// One row of the save-slot screen: a snapshot's file name and its editable
// note, with load, delete and share. The note field shows the note's lines
// joined while it is not edited and the whole text, line feeds and all,
// while it is; a confirmed edit rewrites the snapshot's note. Without a
// field the note shows through `noteText`. The texts, the field and the
// buttons are optional: a row without them keeps the values only.
class UI_SaveSlot : public engine::Component {
 public:
  std::string filename;
  std::string textInput;
  SaveSlotInspector slot;
  UI_SaveSlots* controller = nullptr;
  engine::Ref<flipride::SetTextCore> filenameText;
  engine::Ref<flipride::SetTextCore> noteText;
  engine::Ref<engine::InputField> noteInput;
  engine::Ref<engine::Button> load;
  engine::Ref<engine::Button> deleteButton;
  engine::Ref<engine::Button> share;

  template <class V>
  void Fields(V& v) {
    v("filenameText", filenameText);
    v("noteText", noteText);
    v("noteInput", noteInput);
    v("load", load);
    v("delete", deleteButton);
    v("share", share);
  }

  // Binds the buttons to Load, Delete and Share, and the note field's
  // confirmed edit to UpdateInfo.
  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void Set(const SaveSlotInspector& inspector, UI_SaveSlots* owner);
  void Load();
  void Delete();
  void Share();
  // Copies the edited note into the row and rewrites the snapshot's note.
  void UpdateInfo();

 private:
  void ShowTexts();
};

// The developer's save-slot screen: the snapshot list with save, new save,
// load, delete, share and note editing. A load restores the snapshot and
// brings the menu back the way the game returns to it (the menu with the
// game scene behind it), or loads the "Menu" scene alone where the game has
// no scene switcher. The new-save and close buttons are optional.
class UI_SaveSlots : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rowTemplate;
  engine::Ref<SaveSlots> slots;
  engine::Ref<engine::Transform> slotList;
  engine::Ref<engine::Button> newSaveButton;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<UI_SaveSlot>> uiSlots;

  template <class V>
  void Fields(V& v) {
    v("rowTemplate", rowTemplate);
    v("slots", slots);
    v("slotList", slotList);
    v("newSaveButton", newSaveButton);
    v("closeButton", closeButton);
  }

  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void RefreshSlots();
  void SaveSlot(int slotID);
  void NewSave();
  void LoadSlot(int slotID);
  void DeleteSlot(int slotID);
  void ShareSlot(int slotID);
  void ReplaceNoteInfo(int slotID, const std::string& text);

 private:
  void Hide();
  UI_SaveSlot* MakeRow();
};

// Opens the save-slot screen from a button that is offered at the menu only
// (SetAvailable); the screen closes itself (its close button, a save, a
// load) and closes with the button when the menu goes.
class UI_SaveSlotsOpener : public engine::Component {
 public:
  engine::Ref<engine::Button> openButton;
  engine::Ref<UI_SaveSlots> screen;

  template <class V>
  void Fields(V& v) {
    v("openButton", openButton);
    v("screen", screen);
  }

  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void Open();
  // Shows or hides the button; hiding it closes an open screen too.
  void SetAvailable(bool available);
  bool IsAvailable() const;
};

}  // namespace ZK
