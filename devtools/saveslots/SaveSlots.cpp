/*
 * Saves the game and copies the stored values into a snapshot file, or writes a snapshot's values
 * back and restarts the core. A slot number is an index into saveFileNames, while savegames holds
 * the rows shown for those files; RefreshSlotsList rebuilds both from the folder. Saving runs from
 * SaveSlotData to HandleSaveSlotData, and loading from LoadSlotData or LoadState to
 * HandleLoadedData and AfterLoading. Storage is reached through controllers chosen by device
 * number.
 */
#include "devtools/saveslots/SaveSlots.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/TypeNames.h"
#include "core/log/DevLog.h"
#include "core/save/PreferenceStoreController.h"
#include "core/save/SaveGameManager.h"
#include "core/time/DateTime.h"
#include "devtools/saveslots/SaveSlotNotes.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace ZK {

namespace fs = std::filesystem;

namespace {

// Null while no core exists, so callers have to check the result.
SaveSystem::SaveGameManager* SaveManager() {
  Core* core = Core::Instance();
  return core != nullptr ? &core->save : nullptr;
}

// A developer tool's warnings are always shown: through the engine log under the
// tool's tag, since the tagged logger keeps only severe levels.
void Warn(const std::string& message) {
  engine::Debug::Log(engine::LogType::Warning, DevLog::BuildTag(SaveSlots::CATEGORY) + " " + message);
}

bool FileExists(const std::string& path) {
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

SaveDevices SaveSlotEntries::FindDeviceID(const std::string& key) const {
  for (const SaveEntry& entry : entries) {
    if (entry.key == key) return entry.device;
  }
  return SaveDevices::Invalid;
}

SaveSlots::SaveSlots() {
  // Its position must match the device number: index 0 is SaveDevices::Preferences. Nothing is
  // added for SaveGame (1), so GetSaveController returns null for it.
  saveControllers.push_back(std::make_shared<SaveSystem::PreferenceStoreController>());
  savegames.reserve(10);
}

std::string SaveSlots::StorageLocation() {
  const std::string location = engine::Application::persistentDataPath() + "/SaveSlots/";
  // The error code keeps a failed creation from throwing; the path is returned either way, and the
  // later file access reports the problem.
  std::error_code ec;
  fs::create_directories(location, ec);
  return location;
}

bool SaveSlots::IsSafeFileName(const std::string& filename) {
  return !filename.empty() && filename.find('/') == std::string::npos && filename.find('\\') == std::string::npos &&
         filename.find("..") == std::string::npos;
}

bool SaveSlots::Allowed() const {
  if (DeveloperToolsEnabled) return true;
  Warn("Save slots are a developer tool: start the game with --dev-tools");
  return false;
}

// Checks the listed name as well as the range, since saveFileNames is public and could have been
// filled from elsewhere.
std::optional<std::string> SaveSlots::SlotPath(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(saveFileNames.size()) ||
      !IsSafeFileName(saveFileNames[static_cast<std::size_t>(slot)])) {
    Warn("There is no save slot " + std::to_string(slot));
    return std::nullopt;
  }
  return StorageLocation() + saveFileNames[static_cast<std::size_t>(slot)];
}

// Returns the first position whose row carries a different slotID: rows 0, 1, 3 give 2, rows 0, 1,
// 2 give 3, and an empty list gives 0. This relies on the order SortList sets up.
int SaveSlots::NextOpenSlot() const {
  for (std::size_t i = 0; i < savegames.size(); ++i) {
    if (savegames[i].slotID != static_cast<int>(i)) return static_cast<int>(i);
  }
  return static_cast<int>(savegames.size());
}

// The snapshots work without encryption; the line says so, once per opening,
// so that nobody takes the tool for one fit for production.
void SaveSlots::Initialize() {
  Warn("Snapshots are stored unencrypted under " + StorageLocation() + ": a developer tool, not for production");
}

bool SaveSlots::SaveSlot() { return SaveSlotData(NextOpenSlot(), true); }
bool SaveSlots::SaveSlot(int slot) { return SaveSlotData(slot, true); }

std::string SaveSlots::NewFileName() const {
  // Two snapshots within one second would share a name and the second would
  // overwrite the first; a taken name gets a counter after its time.
  const std::string stamp = DateTime::Now().ToString("yyMMddHHmmss");
  const std::string suffix = "_" + engine::Application::version() + ".dat";
  std::string name = stamp + suffix;
  // A name must be free both on disk and in the list, because a listed name may have no file at
  // the moment. The counter starts at 2, so the second snapshot of a second gets "-2" after its
  // stamp.
  for (int n = 2; FileExists(StorageLocation() + name) ||
                  std::find(saveFileNames.begin(), saveFileNames.end(), name) != saveFileNames.end();
       ++n) {
    name = stamp + "-" + std::to_string(n) + suffix;
  }
  return name;
}

SaveSlotEntries SaveSlots::GetSaveDevices() const {
  SaveSystem::SaveGameManager* manager = SaveManager();
  // The key comes from the manager when there is one. Saving and loading both ask here, so a
  // snapshot's key is recognised on loading as long as this answer stays the same.
  const std::string key = manager != nullptr ? manager->PreferenceKey() : "_secured_";
  return SaveSlotEntries{{SaveEntry{SaveDevices::Preferences, key}}};
}

SaveSystem::BaseSaveController* SaveSlots::GetSaveController(int device) const {
  // The lower bound matters: Invalid is -1 and arrives here for unknown keys.
  if (device < 0 || device >= static_cast<int>(saveControllers.size())) return nullptr;
  return saveControllers[static_cast<std::size_t>(device)].get();
}

bool SaveSlots::SaveSlotData(int slot, bool overwrite) {
  if (!Allowed() || slot < 0) return false;
  DevLog::Log(engine::LogType::Log, CATEGORY,
              "Save into Slot " + std::to_string(slot) + " overwrite: " + (overwrite ? "True" : "False"));
  if (SaveSystem::SaveGameManager* manager = SaveManager()) {
    manager->secure.ResetToFirstSlot();
    // Has to come before the controllers are read below, or the snapshot would hold the values of
    // an earlier save.
    manager->SaveGame();
  }
  SlotData data;
  for (const SaveEntry& entry : GetSaveDevices().entries) {
    SaveSystem::BaseSaveController* controller = GetSaveController(static_cast<int>(entry.device));
    if (controller != nullptr) data.Add(entry.key, controller->GetString(entry.key, ""));
  }
  GenerateNoteInfo(data);
  data.filename = NewFileName();
  // A listed slot writes to its own file again. With three files, slot 1 reuses saveFileNames[1],
  // while slot 3 or 7 takes the new name, which HandleSaveSlotData then appends at index 3.
  const bool keepsItsFile = slot < static_cast<int>(saveFileNames.size());
  const std::string target = keepsItsFile ? saveFileNames[static_cast<std::size_t>(slot)] : data.filename;
  return HandleSaveSlotData(target, data, overwrite);
}

bool SaveSlots::HandleSaveSlotData(const std::string& filename, const SlotData& data, bool overwrite) {
  if (!IsSafeFileName(filename)) {
    Warn("Refused the save slot file name \"" + filename + "\"");
    return false;
  }
  const std::string path = StorageLocation() + filename;
  auto found = std::find(saveFileNames.begin(), saveFileNames.end(), filename);
  // Computed before push_back, which may invalidate the iterator. For a new name the distance
  // equals the old size, which is the index the name gets on the next line.
  const int slot = static_cast<int>(found - saveFileNames.begin());
  if (found == saveFileNames.end()) saveFileNames.push_back(filename);
  if (FileExists(path) && !overwrite) return false;
  std::string error;
  if (!data.SerializeToFile(path, &error)) {
    Warn("Could not write SaveSlot file: " + error);
    return false;
  }
  SetInspectorSlot(slot, data);
  SortList();
  return true;
}

void SaveSlots::SetInspectorSlot(int slot, const SlotData& data) {
  savegames.push_back(SaveSlotInspector{slot, data.note, data.filename});
}

void SaveSlots::SortList() {
  // Stable, so rows with equal slotID keep the order in which they were added.
  std::stable_sort(savegames.begin(), savegames.end(),
                   [](const SaveSlotInspector& a, const SaveSlotInspector& b) { return a.slotID < b.slotID; });
}

bool SaveSlots::LoadSlot(int slot) { return LoadSlotData(slot, true); }

// The dirty states are cleared once the file has been found and parsed, so a load that fails
// earlier leaves the controllers as they were.
bool SaveSlots::LoadSlotData(int slot, bool reloadScene) {
  if (!Allowed()) return false;
  const std::optional<std::string> path = SlotPath(slot);
  if (!path) return false;
  if (!FileExists(*path)) {
    Warn("Could not read SaveSlot file");
    return false;
  }
  std::optional<SlotData> data = SlotData::DeserializeFromFile(*path);
  if (!data) {
    Warn("Could not load SaveSlot data from file, null after deserialization");
    return false;
  }
  ClearDirtyStates();
  return HandleLoadedData(data, reloadScene);
}

// Takes the snapshot as bytes instead of a slot, so neither the list nor the folder is involved.
// Bytes that do not parse are dropped without a warning.
void SaveSlots::LoadState(const std::string& bytes) {
  if (!Allowed()) return;
  std::optional<SlotData> data = SlotData::DeserializeFromByteArray(bytes);
  if (!data) return;
  ClearDirtyStates();
  HandleLoadedData(data, true);
}

void SaveSlots::ClearDirtyStates() const {
  for (const auto& controller : saveControllers) {
    if (controller) controller->ClearDirtyState();
  }
}

bool SaveSlots::HandleLoadedData(const std::optional<SlotData>& data, bool /*reloadScene*/) {
  if (!data) {
    Warn("Could not load SaveSlot data, null");
    return false;
  }
  SaveSystem::SaveGameManager* manager = SaveManager();
  if (manager != nullptr) {
    // Switched off before the first value is written, and set again in AfterLoading. Nothing on
    // this path turns it back on; the path ends in Core::Restart.
    manager->EnableSaveGame = false;
    manager->secure.ResetToFirstSlot();
  }
  const SaveSlotEntries devices = GetSaveDevices();
  std::vector<SaveSystem::BaseSaveController*> written;
  for (const auto& [key, value] : data->entries) {
    // A key that GetSaveDevices does not list gives Invalid and so no controller. Such an entry is
    // reported and skipped, and the remaining ones are still restored.
    const SaveDevices device = devices.FindDeviceID(key);
    SaveSystem::BaseSaveController* controller = GetSaveController(static_cast<int>(device));
    if (controller == nullptr) {
      Warn(DevLog::FormatSafely("Could not find SaveDevice {0} for {1}", std::string(engine::EnumToName(device)), key));
      continue;
    }
    controller->SetString(key, value);
    DevLog::Log(engine::LogType::Log, CATEGORY, "On {0} Set {1}, to {2}", ShortTypeName(typeid(*controller)), key,
                value);
    // Collects each controller once, so three keys on the same controller lead to a single Save
    // after all values are set. The pointers do not own; saveControllers keeps the objects alive.
    if (std::find(written.begin(), written.end(), controller) == written.end()) written.push_back(controller);
  }
  for (SaveSystem::BaseSaveController* controller : written) controller->Save(false);
  AfterLoading();
  return true;
}

void SaveSlots::AfterLoading() {
  if (SaveSystem::SaveGameManager* manager = SaveManager()) manager->EnableSaveGame = false;
  engine::Debug::Log("Loading done");
  // Comes last, after the values have been written and saved, because the restart is what makes
  // the handlers read them.
  Core::Restart();
}

void SaveSlots::RefreshSlotsList() {
  savegames.clear();
  const std::string folder = StorageLocation();
  std::vector<std::string> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception. The order of the entries is unspecified, and the slot numbers follow it.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == SearchExtension) {
      files.push_back(entry.path().filename().string());
    }
  }
  if (files.empty()) return;
  std::vector<std::string> names;
  for (const std::string& file : files) {
    std::optional<SlotData> data = SlotData::DeserializeFromFile(folder + file);
    if (!data) continue;
    // The ID counts the files accepted so far, which keeps it equal to the index in names. If the
    // second of three files cannot be read, the other two become slots 0 and 1.
    savegames.push_back(SaveSlotInspector{static_cast<int>(names.size()), data->note, file});
    names.push_back(file);
  }
  saveFileNames = names;
  SortList();
}

void SaveSlots::DeleteSlot(int slot) {
  if (!Allowed()) return;
  const std::optional<std::string> path = SlotPath(slot);
  std::error_code ec;
  // A file that is already gone is passed over quietly, and the error code keeps a failed removal
  // from throwing.
  if (path && FileExists(*path)) fs::remove(*path, ec);
}

bool SaveSlots::ShareSlotData(int slot) const {
  const std::optional<std::string> path = SlotPath(slot);
  return path && FileExists(*path);
}

void SaveSlots::ReplaceNoteInfo(int slot, const std::string& text) {
  if (!Allowed()) return;
  const std::optional<std::string> path = SlotPath(slot);
  if (!path || !FileExists(*path)) return;
  std::optional<SlotData> data = SlotData::DeserializeFromFile(*path);
  // An unchanged note ends here, which spares rewriting the file.
  if (!data || data->note == text) return;
  data->note = text;
  // The file name is not part of the stored data, so it has to be filled in from the list after
  // reading. Since the whole snapshot was read back, its entries are written again unchanged.
  data->filename = saveFileNames[static_cast<std::size_t>(slot)];
  HandleSaveSlotData(data->filename, *data, true);
}

void SaveSlots::GenerateNoteInfo(SlotData& data) const {
  std::string note = "v" + engine::Application::version() + "\n";
  // A text set by the developer replaces the game-state lines; the version line comes first in
  // both cases.
  if (!textToNote.empty()) {
    note += textToNote + "\n";
  } else {
    note += SaveSlotNotes::GameStateLines();
  }
  data.note = note;
}

}  // namespace ZK
