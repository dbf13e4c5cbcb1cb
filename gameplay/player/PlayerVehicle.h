#pragma once

#include <vector>

#include "core/util/AddressableBase.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace flipride {

class RunState;

// The drawn bike: the root of a vehicle model template, instantiated under
// the bike. Its visual wheels turn with the physics wheel, its renderers are
// coloured by the equipped colour card and hidden together (in a cannon),
// its trail hangs at the trail socket, and its mesh is loaded when it is
// created and released when it goes.
class PlayerVehicle : public engine::Component {
 public:
  static constexpr const char* BOX_MATERIAL_SWAP = "Material Swap";
  static constexpr const char* CATEGORY = "PlayerVehicle";

  std::vector<engine::Ref<engine::Transform>> wheelPositions;
  engine::Ref<engine::Transform> trailSocket;
  engine::Ref<ZK::AddressableBase> vehicleMeshAddressable;
  engine::Ref<engine::Transform> wheelPhysicsTrans;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  // Whose mode's colours the model takes (the main database's when unset).
  engine::Ref<RunState> runState;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  engine::Transform* TrailSocket() const { return trailSocket.Get(); }
  void SetWheelTransform(engine::Transform* physicsWheel);
  // The per-frame wheel copy runs exactly while a physics wheel is set.
  void CheckEnableUpdate();
  // Every renderer takes the colour card's material of `rank` through the
  // current mode's visual settings (one property block for all).
  void SetMaterial(const IVehicleColorCard* card, int rank);
  void DisableRenderers();
  void EnableRenderers();
  void SetLocalPositionAndRotation(engine::Vector3 pos, float angle);
  // The mesh loader on the model's root, else the first one below it.
  ZK::AddressableBase* GetAddressable();
  engine::Vector3 LocalPositionAtCreation() const { return localPosition_; }

  template <class V>
  void Fields(V& v) {
    v("wheelPositions", wheelPositions);
    v("trailSocket", trailSocket);
    v("vehicleMeshAddressable", vehicleMeshAddressable);
    v("wheelPhysicsTrans", wheelPhysicsTrans);
    v("renderers", renderers);
    v("runState", runState);
  }

 private:
  void SetRenderersEnabled(bool enabled);

  engine::Vector3 localPosition_;
};

}  // namespace flipride
