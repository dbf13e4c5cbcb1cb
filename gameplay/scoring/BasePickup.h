#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class FeedbackPlayer;
}

namespace flipride {

class PickupController;

// A collectable on the road (a gem, a hard-currency pickup, a bonus
// letter): the bike collects it by riding through its trigger. Which
// colliders can touch it is left to the physics layers of the objects.
class BasePickup : public engine::Component {
 public:
  static constexpr const char* BOX_SETTINGS = "Settings";

  engine::Ref<flipride::PickupController> pickupController;
  std::int32_t gainOnPickup = 1;
  // Optional: the pickup's collect feedback.
  engine::Ref<engine::FeedbackPlayer> animationPickup;
  // Collected since it was last enabled.
  bool pickedUp = false;

  template <class V>
  void Fields(V& v) {
    v("pickupController", pickupController);
    v("gainOnPickup", gainOnPickup);
    v("animationPickup", animationPickup);
    v("pickedUp", pickedUp, engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy);
  }

  // A pickup enabled again (a pooled one handed out) can be collected again.
  void OnEnable() override { pickedUp = false; }
  // Collected once per enabling, however many colliders touch it.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void RemapReferences(const engine::CloneContext& context) override;

  // The gain, then the collect feedback; also called directly for gems that
  // something else pulls to the bike.
  virtual void HandlePickup();
  // The collect feedback back to its start.
  void ResetFromPool();

 protected:
  virtual void HandleGain() = 0;
  void PlayPickupAnimation();
};

}  // namespace flipride
