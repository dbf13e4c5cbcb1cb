#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/BaseSaveController.h"
#include "devtools/saveslots/SlotData.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace ZK {

// Storage devices of a snapshot entry; a number indexes the controllers.
enum class SaveDevices : std::int32_t { Invalid = -1, Preferences = 0, SaveGame = 1 };
ENGINE_ENUM_NAMES(SaveDevices, Invalid, Preferences, SaveGame)

struct SaveEntry {
  SaveDevices device = SaveDevices::Invalid;
  std::string key;
};

struct SaveSlotEntries {
  std::vector<SaveEntry> entries;
  // The device of the first entry with this key; Invalid when none.
  SaveDevices FindDeviceID(const std::string& key) const;
};

// One row of the snapshot list.
struct SaveSlotInspector {
  std::int32_t slotID = 0;
  std::string saveInfo;
  std::string filename;
};

// Developer tool: copies the whole save into numbered snapshot files under
// the data folder's "SaveSlots/" and restores any of them later (the value
// written back into the preference store, the core restarted so every save
// handler reloads). Refuses to work unless the developer tools are switched
// on; file names with a path separator or ".." are refused, as are slot
// numbers outside the list. Main thread only; files are read and written
// synchronously.
class SaveSlots : public engine::Asset {
 public:
  static constexpr const char* CATEGORY = "SaveSlots";
  static constexpr const char* FileNamePattern = "{0}_{1}.dat";
  static constexpr const char* SearchExtension = ".dat";

  // Set by the developer start (`game --dev-tools`); off in a normal start.
  static inline bool DeveloperToolsEnabled = false;

  SaveSlots();

  // Indexed by device number; the Preferences one stores each key straight
  // in the preference store.
  std::vector<std::shared_ptr<SaveSystem::BaseSaveController>> saveControllers;
  std::string textToNote;
  bool isInitialized = false;
  std::vector<std::string> saveFileNames;
  std::vector<SaveSlotInspector> savegames;

  template <class V>
  void Fields(V& v) {
    v("textToNote", textToNote);
  }

  // The data folder + "/SaveSlots/", created when missing.
  static std::string StorageLocation();
  int SlotCount() const { return static_cast<int>(savegames.size()); }
  int NextOpenSlot() const;

  void Initialize();
  bool SaveSlot();
  bool SaveSlot(int slot);
  bool SaveSlotData(int slot, bool overwrite);
  bool HandleSaveSlotData(const std::string& filename, const SlotData& data, bool overwrite);
  void SetInspectorSlot(int slot, const SlotData& data);

  bool LoadSlot(int slot);
  bool LoadSlotData(int slot, bool reloadScene);
  void LoadFileFromAsset(const std::string& assetBytes) { LoadState(assetBytes); }
  void LoadState(const std::string& bytes);
  bool HandleLoadedData(const std::optional<SlotData>& data, bool reloadScene);
  void AfterLoading();

  void DeleteSlot(int slot);
  void RefreshSlotsList();
  void SortList();
  bool ShareSlotData(int slot) const;
  void ReplaceNoteInfo(int slot, const std::string& text);
  void SetNote(const std::string& text) { textToNote = text; }
  void GenerateNoteInfo(SlotData& data) const;
  SaveSlotEntries GetSaveDevices() const;
  SaveSystem::BaseSaveController* GetSaveController(int device) const;

  // The file name of a new snapshot taken now: "yyMMddHHmmss_<version>.dat"
  // ("yyMMddHHmmss-<n>_<version>.dat" when that name is taken).
  std::string NewFileName() const;
  // A name the tool may use inside its folder: no path separator, no "..".
  static bool IsSafeFileName(const std::string& filename);

 private:
  bool Allowed() const;
  // The slot's file path, or none (with a warning) for a slot outside the list.
  std::optional<std::string> SlotPath(int slot) const;
  void ClearDirtyStates() const;
};

}  // namespace ZK
