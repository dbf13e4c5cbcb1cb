/*
 * Keeps two analytics dimensions in step between memory, secure storage and the product-analytics
 * service, and drives the first from the remote A/B variant. On start the stored groups are
 * restored first; then the variant is applied at once if the remote configuration is ready, or on
 * its next update. A variant is parsed, checked against the known groups and compared with the
 * current one before anything is written. Storage is optional throughout: without a core the
 * getters use defaults and writes are skipped.
 */
#include "services/analytics/CustomDimensions.h"

#include <charconv>

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/save/JSONUtility.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

ZK::SaveSystem::SecureStorage* Store() {
  ZK::Core* core = ZK::Core::Instance();
  return core ? &core->save.secure : nullptr;
}

LocalProductAnalytics& Product() { return PlatformServices::Current().product(); }

template <class E>
std::optional<E> ParseIgnoringCase(const std::string& text) {
  // A linear search over the enum's names; text that matches none gives no value, which the caller
  // treats as expired.
  for (const auto& e : engine::EnumNames<E>().entries) {
    if (ZK::Serialization::EqualsIgnoreCase(e.name, text)) return e.value;
  }
  return std::nullopt;
}

std::string Name(CustomDimension01 group) { return engine::EnumNameOrNumber(group); }

}  // namespace

bool CustomDimensionHandler::CheckForExpiredDimensions() {
  ZK::SaveSystem::SecureStorage* store = Store();
  // A missing key or store reads as "Control", which parses normally, so for dimension 01 just
  // unreadable text counts as expired.
  const std::string stored01 = store ? store->GetString(SAVE_CUSTOM_01, "Control") : "Control";
  bool expired = false;
  if (const auto group = ParseIgnoringCase<CustomDimension01>(stored01)) {
    custom01 = *group;
    LogCustom1();
  } else {
    SetCustomDimension01(CustomDimension01::Control);
    expired = true;
  }
  if (store && store->HasKey(SAVE_CUSTOM_02)) {
    if (const auto group = ParseIgnoringCase<CustomDimension02>(store->GetString(SAVE_CUSTOM_02, ""))) {
      custom02 = *group;
      LogCustom2();
      return expired;
    }
  }
  // Reached when the key is missing as well as when its text matches no group. Clearing deletes
  // the key, so unreadable text is not read again on the next start.
  SetCustomDimension02(std::nullopt);
  return true;
}

void CustomDimensionHandler::SetCustomDimension01(CustomDimension01 group) {
  // An empty list of allowed values leaves storage, the service and the cached group all
  // unchanged, so the three do not drift apart.
  if (Product().AvailableCustomDimensions01().empty()) return;
  if (ZK::SaveSystem::SecureStorage* store = Store()) store->SetString(SAVE_CUSTOM_01, Name(group));
  Product().SetCustomDimension01(Name(group));
  custom01 = group;
  LogCustom1();
}

void CustomDimensionHandler::SetCustomDimension02(std::optional<CustomDimension02> group) {
  if (Product().AvailableCustomDimensions02().empty()) return;
  custom02 = group;
  std::string text;
  ZK::SaveSystem::SecureStorage* store = Store();
  if (group) {
    text = engine::EnumNameOrNumber(*group);
    if (store) store->SetString(SAVE_CUSTOM_02, text);
  } else if (store) {
    // A cleared group is stored as an absent key, which is what CheckForExpiredDimensions looks
    // for with HasKey.
    store->DeleteKey(SAVE_CUSTOM_02);
  }
  Product().SetCustomDimension02(text);
  LogCustom2();
}

void CustomDimensionHandler::LogCustom1() {
  ZK::DevLog::Log(LOG_CATEGORY, "{0} group: {1}", std::string(SAVE_CUSTOM_01), Name(custom01));
}

void CustomDimensionHandler::LogCustom2() {
  ZK::DevLog::Log(LOG_CATEGORY,
                  "GA_Custom02 group: " + (custom02 ? engine::EnumNameOrNumber(*custom02) : std::string("<cleared>")));
}

void CustomDimensionHandler::Reset() {
  custom01 = CustomDimension01::Control;
  custom02.reset();
}

bool GameDimensionHandler::CanAcceptNewDimension() {
  ZK::SaveSystem::SecureStorage* store = Store();
  // Without a store, or before the first write, new dimensions count as accepted.
  return !store || store->GetInt(ALLOW_NEW_DIMENSION_KEY, 1) != 0;
}

void GameDimensionHandler::SetCanAcceptNewDimension(bool value) {
  if (ZK::SaveSystem::SecureStorage* store = Store()) store->SetInt(ALLOW_NEW_DIMENSION_KEY, value ? 1 : 0);
}

void GameDimensionHandler::Initialize() {
  instance_ = this;
  // The groups must be restored before a variant is handled, because SetCustomDimension compares
  // the variant with the cached group. An expired group also opens acceptance again.
  if (CustomDimensionHandler::CheckForExpiredDimensions()) SetCanAcceptNewDimension(true);
  if (Product().IsRemoteConfigsReady()) {
    RemoteConfigUpdated();
    return;
  }
  Product().OnRemoteConfigsUpdated().AddListener(ZK::Callback<>{this, &GameDimensionHandler::RemoteConfigUpdated});
  subscribed_ = true;
}

void GameDimensionHandler::OnDestroy() {
  Unsubscribe();
  // If another handler has registered itself in the meantime, its pointer is left alone.
  if (instance_ == this) instance_ = nullptr;
}

void GameDimensionHandler::Unsubscribe() {
  if (!subscribed_) return;
  Product().OnRemoteConfigsUpdated().RemoveListener(ZK::Callback<>{this, &GameDimensionHandler::RemoteConfigUpdated});
  subscribed_ = false;
}

void GameDimensionHandler::RemoteConfigUpdated() {
  // The update is handled once per Initialize. On the direct path from Initialize nothing is
  // subscribed yet, and this does nothing.
  Unsubscribe();
  (void)Product().GetABTestingId();
  SetCustomDimension(Product().GetABTestingVariantId());
}

void GameDimensionHandler::SetCustomDimension(const std::string& variantId) {
  if (variantId.empty()) return;
  ZK::DevLog::Log(GA_LOG_CATEGORY, "Setting Custom Dimension!");
  // The initial value serves "ctrl", giving group 4. Otherwise it is overwritten by the parsed
  // number: "2" gives AdPress02, "2b" is refused because parsing stops early, and "7" parses but
  // fails the defined-group check below.
  std::int32_t number = static_cast<std::int32_t>(CustomDimension01::AdPressControl);
  if (variantId != "ctrl") {
    const char* end = variantId.data() + variantId.size();
    const auto [stop, error] = std::from_chars(variantId.data(), end, number);
    // A variant that is no number is a fault of the remote configuration,
    // not of the game: it is named and the group stays.
    if (error != std::errc() || stop != end) {
      ZK::DevLog::LogError(GA_LOG_CATEGORY, "Variant id \"" + variantId + "\" is neither \"ctrl\" nor a number");
      return;
    }
  }
  const auto group = static_cast<CustomDimension01>(number);
  if (!engine::IsDefinedEnum(group)) {
    ZK::DevLog::LogError(GA_LOG_CATEGORY, "==> MISSING CUSTOM DIMENSION : " + variantId + " <==");
    return;
  }
  const CustomDimension01 current = CustomDimensionHandler::Custom01();
  // An unchanged group returns before the acceptance flag is touched, so a repeated variant
  // neither logs nor closes it.
  if (group == current) return;
  // The flag decides whether the change is logged as a warning; the new group is passed on in both
  // cases.
  if (!CanAcceptNewDimension())
    ZK::DevLog::LogWarning(GA_LOG_CATEGORY, "Changed Dimension! From [" + Name(current) + "] to [" + Name(group) + "]");
  CustomDimensionHandler::SetCustomDimension01(group);
  SetCanAcceptNewDimension(false);
}

}  // namespace flipride
