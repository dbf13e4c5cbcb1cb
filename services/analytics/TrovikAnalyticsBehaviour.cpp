/*
 * Hooks the duplicate-card event up to the analytics facade and reports a new player's starting
 * cosmetics. Both jobs are guarded by static flags shared by all instances, so a reloaded scene
 * repeats neither. The starting cosmetics are looked up in the card service and passed one by one
 * to a card reporter, which turns them into design events.
 */
#include "services/analytics/TrovikAnalyticsBehaviour.h"

#include <exception>

#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/ICardService.h"
#include "economy/drops/UnboxingHelper.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/analytics/TrovikCardAnalytics.h"
#include "services/analytics/framework/StandardProperties.h"

namespace flipride {

namespace {

using ZK::CardSystem::CardID;
using ZK::CardSystem::CardIDMath;

// Adding and removing both use this one constant, so the removal names the same callback that was
// added.
const ZK::Callback<> kGotDuplicate{&TrovikAnalytics::SendGotDuplicate};

// The cosmetics a new player owns, in the order they are reported: vehicle
// 12, then colour, death, landing and trail 0.
CardID DefaultCards(std::size_t i) {
  switch (i) {
    case 0:
      return CardIDMath::ToCardID(ZK::CardSystem::VehicleID{12});
    case 1:
      return CardIDMath::ToCardID(ZK::CardSystem::VehicleColorID::Default);
    case 2:
      return CardIDMath::ToCardID(ZK::CardSystem::DeathEffectID::Default);
    case 3:
      return CardIDMath::ToCardID(ZK::CardSystem::LandingEffectID::Default);
    // Index 4 lands here, as would any higher one, so a new case needs kDefaultCardCount raised
    // with it.
    default:
      return CardIDMath::ToCardID(ZK::CardSystem::TrailEffectID::Default);
  }
}

constexpr std::size_t kDefaultCardCount = 5;

}  // namespace

void TrovikAnalyticsBehaviour::Awake() {
  if (didInit_) return;
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.AddListener(kGotDuplicate);
  didInit_ = true;
}

void TrovikAnalyticsBehaviour::Start() {
  if (didStart_) return;
  // Set before the session check, so a later instance skips the whole step whatever this one
  // found.
  didStart_ = true;
  if (ZK::Analytics::StandardProperties::IsFirstSession()) SendDefaultItemsUnlocked();
}

void TrovikAnalyticsBehaviour::ResetForTests() {
  ZK::LootBoxing::UnboxingHelper::onDuplicateCard.RemoveListener(kGotDuplicate);
  didInit_ = false;
  didStart_ = false;
}

// A default card the collections do not hold is named in the log and left
// out; the others are still reported.
void TrovikAnalyticsBehaviour::SendDefaultItemsUnlocked() {
  ZK::CardSystem::ICardService* service = ZK::CardSystem::ICardService::Instance();
  if (!service) {
    ZK::DevLog::LogError(CATEGORY, "No card service for the default items");
    return;
  }
  TrovikCardAnalytics cards;
  for (std::size_t i = 0; i < kDefaultCardCount; ++i) {
    const CardID id = DefaultCards(i);
    // The try sits inside the loop so that a throw costs one card and not those after it.
    try {
      cards.SendItemUnlocked(service->GetCard(id));
    } catch (const std::exception&) {
      ZK::DevLog::LogError(CATEGORY, "No default card {0} to report", ZK::CardSystem::CardIDName(id));
    }
  }
}

}  // namespace flipride
