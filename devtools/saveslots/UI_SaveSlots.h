#pragma once

#include <string>
#include <vector>

#include "devtools/saveslots/SaveSlots.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace ZK {

class UI_SaveSlots;

// One row of the save-slot screen: a snapshot's file name and its editable
// note, with load, delete and share.
class UI_SaveSlot : public engine::Component {
 public:
  std::string filename;
  std::string textInput;
  SaveSlotInspector slot;
  UI_SaveSlots* controller = nullptr;

  template <class V>
  void Fields(V&) {}

  void Set(const SaveSlotInspector& inspector, UI_SaveSlots* owner);
  void Load();
  void Delete();
  void Share();
  // Copies the edited note into the row and rewrites the snapshot's note.
  void UpdateInfo();
};

// The developer's save-slot screen: the snapshot list with save, new save,
// load, delete, share and note editing. A load restores the snapshot and
// loads the "Menu" scene alone.
class UI_SaveSlots : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rowTemplate;
  engine::Ref<SaveSlots> slots;
  engine::Ref<engine::Transform> slotList;
  std::vector<engine::Ref<UI_SaveSlot>> uiSlots;

  template <class V>
  void Fields(V& v) {
    v("rowTemplate", rowTemplate);
    v("slots", slots);
    v("slotList", slotList);
  }

  void OnEnable() override;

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

}  // namespace ZK
