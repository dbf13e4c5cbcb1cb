#pragma once

#include <string>

#include "engine/object/Object.h"

namespace engine {

class JsonReadContext;

// A configuration object read once from a JSON file under assets/ (or made
// in code by tests and tools). Its "type" names a registered C++ type, its
// name is the file's "name" or the file stem. The files are never written;
// an asset's run-time state lives only in memory. Assets are owned by the
// AssetDatabase that read them and live as long as it does.
class Asset : public Object {
 public:
  Asset() = default;
  explicit Asset(std::string name) : Object(std::move(name)) {}
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  ~Asset() override = default;

  // File the asset came from, as shown in messages ("assets/core/Core.json");
  // empty for an asset made in code.
  const std::string& sourcePath() const { return sourcePath_; }
  // Registered type name; empty for an asset made in code.
  const std::string& typeName() const { return typeName_; }

  // Called once when the load that read the asset is complete: every asset of
  // that load has its fields and references set. Assets of one load are told
  // in the order their files were read.
  virtual void OnLoaded() {}

  // Rules that join several values (a minimum not above its maximum, a list
  // that must not be empty): each broken one is recorded with
  // ctx.Error(fieldPath, message) and refuses the load. Called once the
  // load's references are set, before OnLoaded.
  virtual void CheckValues(JsonReadContext& /*ctx*/) const {}

  template <class V>
  void Fields(V&) {}

 protected:
  // Assets belong to their database: destroying one is refused.
  void DestroyObject() override;

 private:
  friend class AssetDatabase;
  friend class JsonReadContext;
  friend class TypeRegistry;

  std::string sourcePath_;
  std::string typeName_;
};

}  // namespace engine
