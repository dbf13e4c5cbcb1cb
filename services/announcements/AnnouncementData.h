#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/rewards/RewardDefinition.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "services/conditions/BaseTrovikCondition.h"
#include "services/menu/PromoMenuPorts.h"

namespace engine {
class Material;
}

namespace flipride {

enum class AnnouncementType : std::int32_t { CLAIM = 0, INFO = 1, REDIRECT = 2, REDIRECT_WORLD = 3 };
ENGINE_ENUM_NAMES(AnnouncementType, CLAIM, INFO, REDIRECT, REDIRECT_WORLD)

// The announcement as the popup and the manager read it.
class IAnnouncementDataRO {
 public:
  virtual ~IAnnouncementDataRO() = default;
  virtual const std::string& UniqueId() const = 0;
  virtual bool CanClose() const = 0;
  virtual engine::Sprite* SplashImage() const = 0;
  virtual engine::Color ColorOverride() const = 0;
  virtual bool ShowParticle() const = 0;
  virtual const std::string& HeaderText() const = 0;
  virtual const std::string& BodyText() const = 0;
  virtual const std::string& ButtonText() const = 0;
  virtual AnnouncementType Type() const = 0;
  virtual std::vector<BaseTrovikCondition*> Conditions() const = 0;
  virtual const std::vector<RewardDefinition>& Reward() const = 0;
  virtual RedirectPages PageToRedirect() const = 0;
  // The world index (the configured world counts from 1).
  virtual std::int32_t TargetWorld() const = 0;
};

// One news popup of the home page: it grants rewards (CLAIM), informs,
// opens a menu page or switches worlds; shown at most once per player.
class AnnouncementData : public engine::Asset, public IAnnouncementDataRO {
 public:
  std::string uniqueId;
  bool canClose = true;
  // Only for players who already had a saved game.
  bool existingUsersOnly = false;
  engine::Ref<engine::Sprite> splashImage;
  engine::Color color = engine::Color::white();
  bool showParticle = false;
  // Localised terms.
  std::string headerText;
  std::string bodyText;
  std::string buttonText;
  AnnouncementType type = AnnouncementType::INFO;
  std::vector<engine::Ref<BaseTrovikCondition>> conditions;
  std::vector<RewardDefinition> reward;
  RedirectPages pageToRedirect = RedirectPages::SHOP;
  // From 1.
  std::int32_t targetWorld = 1;

  template <class V>
  void Fields(V& v) {
    v("uniqueId", uniqueId);
    v("canClose", canClose);
    v("existingUsersOnly", existingUsersOnly);
    v("splashImage", splashImage);
    v("color", color);
    v("showParticle", showParticle);
    v("headerText", headerText);
    v("bodyText", bodyText);
    v("buttonText", buttonText);
    // "type" names the asset's own type in asset files.
    v("announcementType", type);
    v("conditions", conditions);
    v("reward", reward);
    v("pageToRedirect", pageToRedirect);
    v("targetWorld", targetWorld);
  }

  const std::string& UniqueId() const override { return uniqueId; }
  bool CanClose() const override { return canClose; }
  engine::Sprite* SplashImage() const override { return splashImage.Get(); }
  engine::Color ColorOverride() const override { return color; }
  bool ShowParticle() const override { return showParticle; }
  const std::string& HeaderText() const override { return headerText; }
  const std::string& BodyText() const override { return bodyText; }
  const std::string& ButtonText() const override { return buttonText; }
  AnnouncementType Type() const override { return type; }
  std::vector<BaseTrovikCondition*> Conditions() const override;
  const std::vector<RewardDefinition>& Reward() const override { return reward; }
  RedirectPages PageToRedirect() const override { return pageToRedirect; }
  std::int32_t TargetWorld() const override { return targetWorld - 1; }

  bool CanShow() const;
  bool IsClaimable() const { return type == AnnouncementType::CLAIM; }
  bool IsRedirect() const { return type == AnnouncementType::REDIRECT; }
  bool IsWorldRedirect() const { return type == AnnouncementType::REDIRECT_WORLD; }
  // Unless it is for existing users only, and the player had no saved game
  // when this start began. (Asked when the menu starts, the store would
  // already hold the save this start wrote on the way.)
  bool SuitableForCurrentUser(bool hadSaveDataAtStart) const { return !existingUsersOnly || hadSaveDataAtStart; }
};

}  // namespace flipride
