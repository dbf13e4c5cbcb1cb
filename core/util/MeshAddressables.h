#pragma once

#include <functional>

#include "core/util/Addressable.h"
#include "core/util/AddressableBase.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace ZK {

// Loads the mesh of its object's mesh filter by address when it is created
// (when an address is set) and releases it when destroyed.
class MeshAddressables : public AddressableBase {
 public:
  engine::Ref<engine::MeshFilter> myMeshFilter;
  Addressable<engine::Mesh> myMesh;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  bool IsMadeAddressable() const override { return myMesh.IsMadeAddressable(); }
  // A counted load; the mesh is set and `onLoadCompleted` runs only while
  // the mesh filter still exists.
  void Load(std::function<void()> onLoadCompleted) override;
  void Unload() override { myMesh.Unload(); }

  template <class V>
  void Fields(V& v) {
    v("myMeshFilter", myMeshFilter);
    v("myMesh", myMesh);
  }
};

// The same for a skinned renderer's shared mesh.
class SkinnedMeshAddressables : public AddressableBase {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  Addressable<engine::Mesh> myMesh;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  bool IsMadeAddressable() const override { return myMesh.IsMadeAddressable(); }
  void Load(std::function<void()> onLoadCompleted) override;
  void Unload() override { myMesh.Unload(); }

  template <class V>
  void Fields(V& v) {
    v("skinnedMeshRenderer", skinnedMeshRenderer);
    v("myMesh", myMesh);
  }
};

}  // namespace ZK
