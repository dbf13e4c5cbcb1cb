#pragma once

#include <cstdint>

#include "core/util/SingletonInstance.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace engine {
class GameObject;
}

namespace flipride {

// The bike's own cosmetics, equipped while no card service is installed:
// one item of each kind, the same at every rank (rank 0).
//
//   { "type": "BikeCosmetics", "vehicle": "vehicles/Vehicle_Striker", "color": "colors/BikeColor_Ember",
//     "trail": "trails/Trail_Neon", "landing": "effects/Landing_Burst", "death": "effects/Death_Explosion" }
class BikeCosmetics : public engine::Asset, public IGameCardService, public ZK::SingletonInstance<BikeCosmetics> {
 public:
  engine::Ref<engine::GameObject> vehicle;
  engine::Ref<engine::Material> color;
  engine::Ref<engine::GameObject> trail;
  engine::Ref<engine::GameObject> landing;
  engine::Ref<engine::GameObject> death;

  template <class V>
  void Fields(V& v) {
    v("vehicle", vehicle);
    v("color", color);
    v("trail", trail);
    v("landing", landing);
    v("death", death);
  }

  void OnLoaded() override { ClaimInstance(this); }
  ~BikeCosmetics() override;

  const IVehicleCard* SelectedVehicleCard() const override { return vehicle ? &vehicleCard_ : nullptr; }
  const IVehicleColorCard* SelectedColorCard() const override { return color ? &colorCard_ : nullptr; }
  const IVehicleLandingCard* SelectedLandingCard() const override { return landing ? &landingCard_ : nullptr; }
  const IVehicleTrailCard* SelectedTrailCard() const override { return trail ? &trailCard_ : nullptr; }
  const IVehicleDeathCard* SelectedDeathCard() const override { return death ? &deathCard_ : nullptr; }

  // The installed card service, else the loaded bike cosmetics; null with
  // neither.
  static const IGameCardService* Cards();

 private:
  template <class Item>
  class FixedCard : public ICosmeticCard<Item> {
   public:
    explicit FixedCard(const engine::Ref<Item>& item) : item_(item) {}
    std::int32_t CurrentRank() const override { return 0; }
    Item* GetItem(std::int32_t) const override { return item_.Get(); }

   private:
    const engine::Ref<Item>& item_;
  };

  FixedCard<engine::GameObject> vehicleCard_{vehicle};
  FixedCard<engine::Material> colorCard_{color};
  FixedCard<engine::GameObject> trailCard_{trail};
  FixedCard<engine::GameObject> landingCard_{landing};
  FixedCard<engine::GameObject> deathCard_{death};
};

}  // namespace flipride
