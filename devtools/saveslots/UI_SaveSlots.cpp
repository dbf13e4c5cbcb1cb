/*
 * Connects the save-slot screen to the SaveSlots asset. A click on a row goes with its slot ID to
 * the screen through the row's controller pointer, and the screen calls the asset, then refreshes
 * its list, hides itself or leaves things as they are. Enabling the screen initializes the asset
 * and fills the list, so opening it means no more than activating its object. The rows hold copies
 * of the asset's entries, matched to them by position.
 */
#include "devtools/saveslots/UI_SaveSlots.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/SceneSwitcher.h"

namespace ZK {

namespace {

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.Connect(std::move(action));
}

// A note's lines run on in a row, separated by dots, so a row stays short.
std::string OneLine(std::string_view note) {
  // The UTF-8 bytes of a middle dot with two spaces on each side. Empty lines add no separator:
  // "a\r\n\nb" becomes "a", the dot, then "b".
  constexpr std::string_view kJoin = "  \xC2\xB7  ";
  std::string out;
  std::size_t start = 0;
  // Equality lets an empty note or one ending in a line feed make a last pass over an empty line,
  // which is skipped. The last line sets start to size + 1, which ends the loop.
  while (start <= note.size()) {
    std::size_t end = note.find('\n', start);
    if (end == std::string::npos) end = note.size();
    std::string_view line(note.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      if (!out.empty()) out += kJoin;
      out += line;
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

// ---- row ----

void UI_SaveSlot::Awake() {
  OnClick(load, [this] { Load(); });
  OnClick(deleteButton, [this] { Delete(); });
  OnClick(share, [this] { Share(); });
  if (engine::InputField* field = noteInput.Get()) {
    field->idleDisplay = OneLine;
    // textInput has to be set before UpdateInfo, which takes the new note from there.
    field->onEndEdit.Connect([this](const std::string& edited) {
      textInput = edited;
      UpdateInfo();
    });
  }
}

// controller and slot are not remapped, because Set assigns both once the row exists.
void UI_SaveSlot::RemapReferences(const engine::CloneContext& context) {
  filenameText = context.Remap(filenameText);
  noteText = context.Remap(noteText);
  noteInput = context.Remap(noteInput);
  load = context.Remap(load);
  deleteButton = context.Remap(deleteButton);
  share = context.Remap(share);
}

void UI_SaveSlot::Set(const SaveSlotInspector& inspector, UI_SaveSlots* owner) {
  slot = inspector;
  controller = owner;
  filename = inspector.filename;
  textInput = inspector.saveInfo;
  // OnEnable switches the template off before rows are made, so a row copied from it is switched
  // on here.
  gameObject()->SetActive(true);
  ShowTexts();
}

// The field gets the whole text, line feeds included, because its idleDisplay does the joining and
// an edit must start from the full note. noteText has no such hook, so it gets the joined form,
// and only when there is no field.
void UI_SaveSlot::ShowTexts() {
  if (flipride::SetTextCore* text = filenameText.Get()) text->SetText(filename);
  if (engine::InputField* field = noteInput.Get()) {
    field->SetText(textInput);
  } else if (flipride::SetTextCore* text = noteText.Get()) {
    text->SetText(OneLine(textInput));
  }
}

void UI_SaveSlot::Load() {
  if (controller != nullptr) controller->LoadSlot(slot.slotID);
}

void UI_SaveSlot::Delete() {
  if (controller != nullptr) controller->DeleteSlot(slot.slotID);
}

void UI_SaveSlot::Share() {
  if (controller != nullptr) controller->ShareSlot(slot.slotID);
}

// The row updates its own copy and texts, since the screen's ReplaceNoteInfo does not refresh the
// list.
void UI_SaveSlot::UpdateInfo() {
  slot.saveInfo = textInput;
  ShowTexts();
  if (controller != nullptr) controller->ReplaceNoteInfo(slot.slotID, textInput);
}

// ---- screen ----

void UI_SaveSlots::Awake() {
  OnClick(newSaveButton, [this] { NewSave(); });
  OnClick(closeButton, [this] { Hide(); });
}

void UI_SaveSlots::RemapReferences(const engine::CloneContext& context) {
  rowTemplate = context.Remap(rowTemplate);
  slotList = context.Remap(slotList);
  newSaveButton = context.Remap(newSaveButton);
  closeButton = context.Remap(closeButton);
}

// Initialize comes before RefreshSlots, which reads the asset's list.
void UI_SaveSlots::OnEnable() {
  if (SaveSlots* asset = slots.Get()) asset->Initialize();
  if (engine::GameObject* row = rowTemplate.Get()) row->SetActive(false);
  RefreshSlots();
}

// Copies the template under slotList, or builds a bare object when there is no template. The
// component is looked up first, so a template that already carries a UI_SaveSlot does not get a
// second one.
UI_SaveSlot* UI_SaveSlots::MakeRow() {
  engine::GameObject* row = nullptr;
  if (engine::GameObject* original = rowTemplate.Get()) {
    row = engine::Instantiate(*original, slotList.Get());
  } else {
    row = engine::GameObject::Create("Save Slot");
    if (engine::Transform* parent = slotList.Get()) row->transform()->SetParent(parent, false);
  }
  UI_SaveSlot* component = row->GetComponent<UI_SaveSlot>();
  return component != nullptr ? component : row->AddComponent<UI_SaveSlot>();
}

// Rows are reused and only the difference is made or destroyed: with 5 rows and 3 snapshots the
// last 2 go and the first 3 are set again. Since row i shows savegames[i], a row may stand for
// another slot afterwards. Without an asset the rows stay as they are.
void UI_SaveSlots::RefreshSlots() {
  SaveSlots* asset = slots.Get();
  if (asset == nullptr) return;
  asset->RefreshSlotsList();
  const std::size_t count = static_cast<std::size_t>(asset->SlotCount());
  while (uiSlots.size() < count) uiSlots.emplace_back(MakeRow());
  while (uiSlots.size() > count) {
    if (UI_SaveSlot* last = uiSlots.back().Get()) engine::Object::Destroy(last->gameObject());
    uiSlots.pop_back();
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (UI_SaveSlot* row = uiSlots[i].Get()) row->Set(asset->savegames[i], this);
  }
}

void UI_SaveSlots::Hide() { gameObject()->SetActive(false); }

// No refresh is needed, as the next OnEnable rebuilds the list.
void UI_SaveSlots::NewSave() {
  if (SaveSlots* asset = slots.Get()) asset->SaveSlotData(asset->NextOpenSlot(), true);
  Hide();
}

void UI_SaveSlots::SaveSlot(int slotID) {
  if (SaveSlots* asset = slots.Get()) asset->SaveSlotData(slotID, true);
  Hide();
}

// A load that fails leaves the screen open and the current scene in place.
void UI_SaveSlots::LoadSlot(int slotID) {
  SaveSlots* asset = slots.Get();
  if (asset == nullptr || !asset->LoadSlotData(slotID, true)) return;
  Hide();
  // The menu alone has no game behind it to start a run in.
  if (flipride::SceneSwitcher* switcher = flipride::SceneSwitcher::Instance()) {
    switcher->ReturnToMainMenu();
    return;
  }
  engine::SceneManager::LoadScene("Menu", engine::LoadSceneMode::Single);
}

// The refresh moves the later snapshots up one row and drops the surplus row at the end.
void UI_SaveSlots::DeleteSlot(int slotID) {
  if (SaveSlots* asset = slots.Get()) asset->DeleteSlot(slotID);
  RefreshSlots();
}

void UI_SaveSlots::ShareSlot(int slotID) {
  if (SaveSlots* asset = slots.Get()) asset->ShareSlotData(slotID);
}

void UI_SaveSlots::ReplaceNoteInfo(int slotID, const std::string& text) {
  if (SaveSlots* asset = slots.Get()) asset->ReplaceNoteInfo(slotID, text);
}

// ---- opener ----

void UI_SaveSlotsOpener::Awake() {
  OnClick(openButton, [this] { Open(); });
}

void UI_SaveSlotsOpener::RemapReferences(const engine::CloneContext& context) {
  openButton = context.Remap(openButton);
  screen = context.Remap(screen);
}

// The check also covers calls that do not come from the button, so a hidden button keeps the
// screen shut.
void UI_SaveSlotsOpener::Open() {
  if (!IsAvailable()) return;
  if (UI_SaveSlots* s = screen.Get()) s->gameObject()->SetActive(true);
}

void UI_SaveSlotsOpener::SetAvailable(bool available) {
  if (engine::Button* button = openButton.Get()) button->gameObject()->SetActive(available);
  if (UI_SaveSlots* s = screen.Get(); s && !available) s->gameObject()->SetActive(false);
}

// Reads the same active flag that SetAvailable sets. With no button there is no flag to read, and
// the screen counts as available.
bool UI_SaveSlotsOpener::IsAvailable() const {
  const engine::Button* button = openButton.Get();
  return button == nullptr || button->gameObject()->activeSelf();
}

}  // namespace ZK
