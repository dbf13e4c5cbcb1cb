#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/remote/BaseRemoteDataContainer.h"
#include "engine/asset/Fields.h"

namespace ZK::RemoteSettings::Utility {

// Marks a settings field that a remote source may override, for tools that
// show settings: a foldout group (name, open or closed, order) and the kind
// of asset that holds the remote values. It changes nothing at run time. A
// field declaration carries it just before the field it marks:
//
//   template <class V> void Fields(V& v) {
//     RemotelyManaged(v, RemotelyManagedAttribute(0));
//     v("interval", interval);
//   }
//
// Each attribute keeps its own holder type, so one field's declaration never
// changes what another's says.
class RemotelyManagedAttribute {
 public:
  static constexpr std::string_view kGroupName = "Remote Settings";

  explicit RemotelyManagedAttribute(int order = 0) : order_(order) {}
  RemotelyManagedAttribute(std::string groupName, int order) : groupName_(std::move(groupName)), order_(order) {}
  RemotelyManagedAttribute(std::type_index subtype, bool expanded, int order)
      : subtype_(subtype), expanded_(expanded), order_(order) {}
  RemotelyManagedAttribute(std::string groupName, std::type_index subtype, bool expanded, int order)
      : groupName_(std::move(groupName)), subtype_(subtype), expanded_(expanded), order_(order) {}
  RemotelyManagedAttribute(std::string groupName, bool expanded, int order)
      : groupName_(std::move(groupName)), expanded_(expanded), order_(order) {}

  const std::string& GroupName() const { return groupName_; }
  // The asset type that holds the remote values.
  std::type_index Subtype() const { return subtype_; }
  bool Expanded() const { return expanded_; }
  int Order() const { return order_; }
  // The asset is found only by tools; at run time there is none.
  engine::Asset* GetRemoteSettingsAsset() const { return nullptr; }

 private:
  std::string groupName_{kGroupName};
  std::type_index subtype_ = typeid(BaseRemoteDataContainer);
  bool expanded_ = false;
  int order_ = 0;
};

// Hands the mark to a visitor that takes it (`v.RemotelyManaged(attribute)`,
// applying to the next field); readers, writers and copiers never see it.
template <class V>
void RemotelyManaged(V& v, const RemotelyManagedAttribute& attribute) {
  if constexpr (requires { v.RemotelyManaged(attribute); }) v.RemotelyManaged(attribute);
}

struct RemotelyManagedField {
  std::string name;
  RemotelyManagedAttribute attribute;
};

namespace detail {
class RemotelyManagedCollector {
 public:
  void RemotelyManaged(const RemotelyManagedAttribute& attribute) {
    pending_ = attribute;
    hasPending_ = true;
  }

  template <class T>
  void operator()(std::string_view name, T&, engine::FieldFlags = engine::FieldFlags::None) {
    if (!hasPending_) return;
    fields.push_back({std::string(name), pending_});
    hasPending_ = false;
  }

  std::vector<RemotelyManagedField> fields;

 private:
  RemotelyManagedAttribute pending_;
  bool hasPending_ = false;
};
}  // namespace detail

// The marked fields of `settings`, in declaration order (fields of nested
// types are not looked into).
template <engine::HasFields T>
std::vector<RemotelyManagedField> RemotelyManagedFields(const T& settings) {
  detail::RemotelyManagedCollector collector;
  engine::VisitFields(settings, collector);
  return std::move(collector.fields);
}

}  // namespace ZK::RemoteSettings::Utility
