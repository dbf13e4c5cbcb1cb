#pragma once

#include "core/events/EventAction.h"

namespace flipride {

// The shop service as the ad pacing and the banners read it: whether the
// no-ads reward has been granted, and the event raised when it is. Found
// through Port<INoAdsShop>; without a shop no reward was ever granted.
class INoAdsShop {
 public:
  virtual ~INoAdsShop() = default;
  virtual bool HaveBoughtIAPBefore() const = 0;
  virtual ZK::EventAction& OnIAPPurchaseMade() = 0;
};

}  // namespace flipride
