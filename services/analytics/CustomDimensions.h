#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lifecycle/OrderedBehaviour.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"

namespace flipride {

// The player's A/B group, custom dimension 01.
enum class CustomDimension01 : std::int32_t {
  Control = 0,
  AdPress01 = 1,
  AdPress02 = 2,
  AdPress03 = 3,
  AdPressControl = 4
};
ENGINE_ENUM_NAMES(CustomDimension01, Control, AdPress01, AdPress02, AdPress03, AdPressControl)

enum class CustomDimension02 : std::int32_t {
  LastWorldUnlocked01 = 0,
  LastWorldUnlocked02 = 1,
  LastWorldUnlocked03 = 2,
  LastWorldUnlocked04 = 3,
};
ENGINE_ENUM_NAMES(CustomDimension02, LastWorldUnlocked01, LastWorldUnlocked02, LastWorldUnlocked03, LastWorldUnlocked04)

// Custom dimensions 01 and 02 of the product-analytics service, kept in the
// save store under "GA_Custom01" and "GA_Custom02". A dimension whose list of
// allowed values the service has empty is never set.
class CustomDimensionHandler {
 public:
  static constexpr const char* SAVE_CUSTOM_01 = "GA_Custom01";
  static constexpr const char* SAVE_CUSTOM_02 = "GA_Custom02";
  static constexpr const char* SAVE_CUSTOM_03 = "GA_Custom03";
  static constexpr const char* LOG_CATEGORY = "CustomDimensionHandler";

  static CustomDimension01 Custom01() { return custom01; }
  static std::optional<CustomDimension02> Custom02() { return custom02; }

  // Reads the stored groups (names in any letter case); true when one was
  // missing or unreadable and was set again.
  static bool CheckForExpiredDimensions();
  static void SetCustomDimension01(CustomDimension01 group);
  static void SetCustomDimension02(std::optional<CustomDimension02> group);
  static void LogCustom1();
  static void LogCustom2();
  // Back to the defaults (tests).
  static void Reset();

 private:
  static inline CustomDimension01 custom01 = CustomDimension01::Control;
  static inline std::optional<CustomDimension02> custom02;
};

// Keeps dimension 01 equal to the A/B variant of the remote configurations:
// "ctrl" is AdPressControl, a number is the group of that number.
class GameDimensionHandler : public OrderedBehaviour {
 public:
  static constexpr const char* ALLOW_NEW_DIMENSION_KEY = "GA_NewDimensions";
  static constexpr const char* GA_LOG_CATEGORY = "GameDimensions";

  static GameDimensionHandler* Instance() { return instance_; }

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
  }

  void Initialize() override;
  void OnDestroy() override;
  void RemoteConfigUpdated();
  // An empty id does nothing; an id that is neither "ctrl" nor a group's
  // number is logged and ignored.
  void SetCustomDimension(const std::string& variantId);

  // Stored as 1 or 0; anything else reads as true.
  static bool CanAcceptNewDimension();
  static void SetCanAcceptNewDimension(bool value);

 private:
  void Unsubscribe();
  static inline GameDimensionHandler* instance_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace flipride
