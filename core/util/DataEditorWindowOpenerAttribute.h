#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace ZK {

// Inspector marks that put a button opening the data editor beside a field.
// Opening it does nothing in the game.
class DataEditorWindowOpenerAttribute {
 public:
  std::string buttonLabel = "Open in DataEditor";
  std::string editorValue;

  virtual ~DataEditorWindowOpenerAttribute() = default;
  virtual std::string ButtonLabel() const { return buttonLabel; }
  virtual std::string Format() const { return "{0}"; }
  virtual void OpenDataEditor() {}

 protected:
  DataEditorWindowOpenerAttribute() = default;
};

// Opens the data editor on a named entry.
class DataEditorByNameAttribute : public DataEditorWindowOpenerAttribute {
 public:
  std::string name;
  explicit DataEditorByNameAttribute(std::string name_) : name(std::move(name_)) {}
  std::string ButtonLabel() const override { return name; }
  std::string Format() const override { return "Edit '{0}' in DataEditor"; }
};

// Opens the data editor on all assets of a type.
class DataEditorByTypeAttribute : public DataEditorWindowOpenerAttribute {
 public:
  std::type_index type;
  std::string typeName;
  DataEditorByTypeAttribute(std::type_index type_, std::string typeName_)
      : type(type_), typeName(std::move(typeName_)) {}
  std::string ButtonLabel() const override { return typeName; }
  std::string Format() const override { return "Edit {0} assets in DataEditor"; }
};

}  // namespace ZK
