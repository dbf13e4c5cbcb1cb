#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/collections/GameFeatureSettings.h"
#include "core/time/TimeFormatSettings.h"
#include "core/util/SingletonInstance.h"
#include "engine/asset/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace ZK {

// The scene's root of references to the game's settings assets. The
// settings types belong to the features that read them, so the references
// are held as assets and read with Get<T>():
//   auto* endless = SettingsContainer::Get<EndlessModeSettings>(container->endlessSettings);
// It is started by its scene's script initializer like the scene managers;
// the first container initialised while no live one exists is Instance,
// unless a later one takes the slot over (`takeOverInstance`): the game
// scene's container does, so that the settings live through a run after the
// menu scene, whose container held them until then, has gone.
class SettingsContainer : public engine::Component, public SingletonInstance<SettingsContainer> {
 public:
  static constexpr const char* CATEGORY = "Settings";

  TimeFormatSettings timeFormatSettings;
  engine::Ref<engine::Asset> endlessSettings;
  engine::Ref<engine::Asset> endlessChunkProcess;
  engine::Ref<engine::Asset> bonusSettings;
  engine::Ref<engine::Asset> sideBarElements;
  engine::Ref<engine::Asset> complimentSettings;
  engine::Ref<engine::Asset> roadPieceSettings;
  engine::Ref<engine::Asset> prestigeSettings;
  engine::Ref<GameFeatureSettings> featureSettings;
  // One entry per world, indexed by world index.
  std::vector<engine::Ref<engine::Asset>> worldSettings;
  engine::Ref<engine::Asset> playerRankSettings;
  engine::Ref<engine::Asset> boosterSettings;
  engine::Ref<engine::Asset> challengeSettings;
  engine::Ref<engine::Asset> limitedOfferSettings;
  bool showBanners = true;
  bool showInterstitials = true;
  engine::Ref<engine::Component> dimensionManager;
  // Becomes Instance even while another container is live.
  bool takeOverInstance = false;

  template <class V>
  void Fields(V& v) {
    v("timeFormatSettings", timeFormatSettings);
    v("endlessSettings", endlessSettings);
    v("endlessChunkProcess", endlessChunkProcess);
    v("bonusSettings", bonusSettings);
    v("sideBarElements", sideBarElements);
    v("complimentSettings", complimentSettings);
    v("roadPieceSettings", roadPieceSettings);
    v("prestigeSettings", prestigeSettings);
    v("featureSettings", featureSettings);
    v("worldSettings", worldSettings);
    v("playerRankSettings", playerRankSettings);
    v("boosterSettings", boosterSettings);
    v("challengeSettings", challengeSettings);
    v("limitedOfferSettings", limitedOfferSettings);
    v("showBanners", showBanners);
    v("showInterstitials", showInterstitials);
    v("dimensionManager", dimensionManager);
    v("takeOverInstance", takeOverInstance);
  }

  // Becomes Instance unless a live one exists and this one does not take
  // over (Instance is null before the first container is initialised, and
  // once it is gone).
  void Initialize();
  void OnDestroy() override;

  template <class T>
  static T* Get(const engine::Ref<engine::Asset>& ref) {
    return dynamic_cast<T*>(ref.Get());
  }

  // The world index the world manager reports now; installed by it.
  using WorldIndexSource = std::function<std::int32_t()>;
  static void SetCurrentWorldIndexSource(WorldIndexSource source);

  // worldSettings[current world index]: null (with an error line) when no
  // index source is installed or the list has no entry for it.
  engine::Asset* CurrentWorldSettings() const;
  template <class T>
  T* CurrentWorldSettingsAs() const {
    return dynamic_cast<T*>(CurrentWorldSettings());
  }
  const std::vector<engine::Ref<engine::Asset>>& WorldSettings() const { return worldSettings; }
};

}  // namespace ZK
