/*
 * Loads meshes by address and puts them on a mesh filter or a skinned renderer. Both components go
 * through one template and differ only in the setter they pass to it. Awake starts a load only
 * when an address is set, while OnDestroy calls Unload in either case.
 */
#include "core/util/MeshAddressables.h"

#include "core/util/AddressableCounter.h"
#include "engine/asset/TypeRegistry.h"

namespace ZK {

namespace {

// A counted load of `mesh` that hands the result to `apply` while `target`
// still exists, then runs the completion.
template <class Target>
void LoadMeshInto(Addressable<engine::Mesh>& mesh, const engine::Ref<Target>& target,
                  void (*apply)(Target&, engine::Mesh*), std::function<void()> onLoadCompleted) {
  // The callback holds its own copy of the reference, because `target` refers to a member of a
  // component that may be gone when the load ends.
  engine::Ref<Target> to = target;
  AddressableCounter::LoadAddressable<engine::Mesh>(
      mesh, [to, apply, onLoadCompleted = std::move(onLoadCompleted)](engine::Mesh* loaded) {
        if (!to) return;
        apply(*to.Get(), loaded);
        // Runs after the setter, so the completion finds the mesh in place. Awake passes an empty
        // function, and calling that would throw std::bad_function_call.
        if (onLoadCompleted) onLoadCompleted();
      });
}

void SetFilterMesh(engine::MeshFilter& filter, engine::Mesh* mesh) { filter.SetSharedMesh(mesh); }
void SetSkinnedMesh(engine::SkinnedMeshRenderer& renderer, engine::Mesh* mesh) { renderer.sharedMesh = mesh; }

}  // namespace

void MeshAddressables::Awake() {
  if (IsMadeAddressable()) Load({});
}

void MeshAddressables::OnDestroy() { Unload(); }

void MeshAddressables::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void MeshAddressables::Load(std::function<void()> onLoadCompleted) {
  LoadMeshInto(myMesh, myMeshFilter, &SetFilterMesh, std::move(onLoadCompleted));
}

void SkinnedMeshAddressables::Awake() {
  if (IsMadeAddressable()) Load({});
}

void SkinnedMeshAddressables::OnDestroy() { Unload(); }

void SkinnedMeshAddressables::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void SkinnedMeshAddressables::Load(std::function<void()> onLoadCompleted) {
  LoadMeshInto(myMesh, skinnedMeshRenderer, &SetSkinnedMesh, std::move(onLoadCompleted));
}

}  // namespace ZK
