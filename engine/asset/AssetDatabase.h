#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadOperation.h"

namespace engine {

class JsonReadContext;
class JsonValue;
struct PendingRef;

// The configuration assets of the program, read from JSON files.
//
// An asset file is one JSON object: "type" (a registered asset type), an
// optional "name" (default: the file stem) and the type's fields. An asset
// is found by its name or by its address, the path below the asset folder
// without ".json" ("worlds/World1"). References to other assets are names;
// they are resolved once every file of the load is read.
//
// A load either succeeds whole or adds nothing: every error (bad JSON,
// unknown type or field, wrong value kind, out-of-range number, dangling
// reference, duplicate name, a number outside the range its field declares)
// is collected as "file: field.path: message", logged unless the caller
// reports errors() itself, and the load returns false.
class TypeRegistry;

class AssetDatabase {
 public:
  // Reads types from TypeRegistry::Global().
  AssetDatabase();
  explicit AssetDatabase(const TypeRegistry& types);
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // The database the program loads at start and game code reads.
  static AssetDatabase& Main();

  // Reads every *.json below root, recursively, except the "scenes" folder
  // directly below it (scene files). Files are shown in messages as the
  // root folder's name followed by the relative path ("assets/core/Core.json").
  bool LoadFolder(const std::filesystem::path& root);

  // Reads assets from in-memory texts; each path is the file as shown in
  // messages and gives the default name and the address (without the
  // leading folder when `root` prefixes it).
  struct SourceText {
    std::string path;
    std::string text;
  };
  bool LoadTexts(const std::vector<SourceText>& files, std::string_view root = {});

  // Errors of the latest load, in file order.
  const std::vector<std::string>& errors() const { return errors_; }
  // The first error of the latest load and the count of the others, as one
  // line; empty after a load without errors.
  std::string FailureLine() const;
  // Whether loads also log each error (the default); off for a caller that
  // reports the failure itself, once.
  void SetLogLoadErrors(bool on) { logLoadErrors_ = on; }

  // Adds an asset made in code under its name (and its name as address).
  // Null, with an error line, when the name is taken.
  Asset* Add(std::unique_ptr<Asset> asset);

  // Drops every asset. Handles and Refs to them read empty afterwards.
  void Clear();

  // By name, else by address; null when absent.
  Asset* Find(std::string_view nameOrAddress) const;
  // Null when absent or of another type.
  template <class T>
  T* Find(std::string_view nameOrAddress) const {
    return dynamic_cast<T*>(Find(nameOrAddress));
  }
  // As Find, with an error line when absent or of another type.
  template <class T>
  T* Get(std::string_view nameOrAddress) const {
    Asset* asset = Find(nameOrAddress);
    T* typed = dynamic_cast<T*>(asset);
    if (!typed) ReportMissing(nameOrAddress, asset, typeid(T));
    return typed;
  }
  // Every asset that is a T (inline ones included), in load order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (const auto& a : assets_) {
      if (T* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    }
    return out;
  }
  int count() const { return static_cast<int>(assets_.size()); }

  // Starts a load by address (or name) that finishes on a later frame.
  // Every started load counts as pending until it finishes or is released.
  template <class T>
  AssetLoadHandle<T> LoadAssetAsync(std::string_view address) {
    static_assert(std::is_base_of_v<Asset, T>, "loads by address give assets");
    return AssetLoadHandle<T>(StartLoad(
        address, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }, typeid(T)));
  }
  // Ends the use of a load: a pending one is dropped without calling its
  // listeners. The asset itself stays, as other references may hold it.
  template <class T>
  void Release(const AssetLoadHandle<T>& handle) {
    Release(handle.operation());
  }
  void Release(const std::shared_ptr<AssetLoadOperation>& op);

  // Loads started and not yet finished or released.
  int pendingLoadCount() const { return static_cast<int>(pending_.size()); }

  const TypeRegistry& types() const { return *types_; }

  // Resolves references by asset name gathered while reading other files
  // (scene files); each unresolved one is an error in `ctx`. Refs to a
  // prefab asset from a GameObject or component field get its root.
  void ResolveAssetRefs(JsonReadContext& ctx) const;

 private:
  struct Parsed;

  Parsed ParseFile(const SourceText& file, std::string_view root) const;
  std::unique_ptr<Asset> ReadAsset(JsonReadContext& ctx, JsonValue doc, const std::string& path) const;
  std::shared_ptr<AssetLoadOperation> StartLoad(std::string_view address, bool (*accepts)(const Asset&),
                                                std::type_index expectedType);
  void StepLoads();
  void EnsureHook();
  void ReportMissing(std::string_view name, const Asset* found, std::type_index wanted) const;
  void ResolveOne(JsonReadContext& ctx, const PendingRef& ref, Asset* target) const;
  bool Commit(std::vector<Parsed>& parsed);
  void LogLoadError(const std::string& line) const;

  const TypeRegistry* types_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::unordered_map<std::string, Asset*> byName_;
  std::unordered_map<std::string, Asset*> byAddress_;
  std::vector<std::string> errors_;
  std::vector<std::shared_ptr<AssetLoadOperation>> pending_;
  // Lets the frame hook and the reset listener outlive the database safely.
  std::shared_ptr<AssetDatabase*> alive_;
  int hookId_ = 0;
  int resetConnection_ = 0;
  bool logLoadErrors_ = true;
  // Errors of the latest load left out of errors_ (counted in one line there).
  int hiddenErrorCount_ = 0;
};

}  // namespace engine
