// game-save-damage: a test tool that damages one record inside a data
// folder's save, through the game's own store and keys, so that scripts can
// check what a start makes of it. Never part of the game.
//   game-save-damage DIR records           the record keys, one a line
//   game-save-damage DIR get KEY           the stored entry's text
//   game-save-damage DIR damage KEY MODE   damages the entry and saves
// Modes: not-base64, cut, flip (one character of the entry's root element
// name), state-not-base64, state-cut, state-flip (the same inside the
// record's state), foreign-state (a state of another type).

#include <exception>
#include <iostream>
#include <string>

#include "core/save/SaveDataWrapper.h"
#include "core/save/SecureStorage.h"
#include "core/save/SerializationUtility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using ZK::SaveSystem::SaveDataWrapper;
using ZK::SaveSystem::SecureStorage;
using ZK::Serialization::SerializationUtility;

constexpr const char* kUsage =
    "usage: game-save-damage DIR records | get KEY | damage KEY MODE\n"
    "modes: not-base64 cut flip state-not-base64 state-cut state-flip foreign-state\n";

// Inside "77u/PFNh..." (the byte-order mark, then "<Sa"): the sixth character
// encodes the first letters of the root element's name.
constexpr std::size_t kRootNameChar = 5;

std::string Flip(std::string text) {
  if (text.size() > kRootNameChar) text[kRootNameChar] = text[kRootNameChar] == 'A' ? 'B' : 'A';
  return text;
}

std::string Cut(const std::string& text) { return text.substr(0, text.size() / 2); }

// The damaged text for a mode on the entry itself; empty for a state mode.
std::string DamageEntry(const std::string& entry, const std::string& mode) {
  if (mode == "not-base64") return "%%" + entry.substr(2);
  if (mode == "cut") return Cut(entry);
  if (mode == "flip") return Flip(entry);
  return {};
}

std::string DamageState(const std::string& data, const std::string& mode) {
  if (mode == "state-not-base64") return "%%" + data.substr(data.size() < 2 ? data.size() : 2);
  if (mode == "state-cut") return Cut(data);
  if (mode == "state-flip") return Flip(data);
  if (mode == "foreign-state") return SerializationUtility::SerializeToBase64(SaveDataWrapper{}, false, nullptr);
  return {};
}

bool IsRecord(const std::string& entry) {
  SaveDataWrapper record;
  return SerializationUtility::TryDeserializeFromBase64(entry, record, false, nullptr) && record.data;
}

int Damage(SecureStorage& store, const std::string& key, const std::string& mode) {
  const std::string entry = store.GetString(key, "");
  SaveDataWrapper record;
  if (!SerializationUtility::TryDeserializeFromBase64(entry, record, false, nullptr) || !record.data) {
    std::cerr << "game-save-damage: '" << key << "' is no record in this save\n";
    return 1;
  }
  std::string damaged = DamageEntry(entry, mode);
  if (damaged.empty()) {
    const std::string state = DamageState(*record.data, mode);
    if (state.empty()) {
      std::cerr << "game-save-damage: unknown mode '" << mode << "'\n" << kUsage;
      return 2;
    }
    record.data = state;
    damaged = SerializationUtility::SerializeToBase64(record, false, nullptr);
  }
  store.SetString(key, damaged);
  if (!store.Save(true)) {
    std::cerr << "game-save-damage: the save could not be written\n";
    return 1;
  }
  return 0;
}

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string folder = argv[1];
  const std::string command = argv[2];
  engine::PlayerPrefs::Open(folder);
  SecureStorage store;
  store.keyFolder = folder;
  store.Initialize();
  if (!engine::PlayerPrefs::HasKey(store.PreferenceKey())) {
    std::cerr << "game-save-damage: no save in " << folder << "\n";
    return 1;
  }
  if (command == "records" && argc == 3) {
    for (const std::string& key : store.GetKeys()) {
      if (IsRecord(store.GetString(key, ""))) std::cout << key << "\n";
    }
    return 0;
  }
  if (command == "get" && argc == 4) {
    std::cout << store.GetString(argv[3], "") << "\n";
    return 0;
  }
  if (command == "damage" && argc == 5) return Damage(store, argv[3], argv[4]);
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "game-save-damage: " << e.what() << "\n";
    return 1;
  }
}
