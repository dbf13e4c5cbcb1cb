#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "core/events/EventAction.h"

namespace flipride {

// A kind of reward: a configuration asset whose id is its kind's fixed
// unique name, and whose OnGain applies the reward. Every grant, through a
// definition or directly with Gain, applies the effect and then raises
// onGain with the amount, once.
class RewardAsset : public ZK::BaseUniqueAsset<ZK::RewardID> {
 public:
  ZK::EventActionOf<std::uint32_t> onGain;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
  }

  ZK::RewardID UniqueID() const override { return ZK::RewardID(UniqueName()); }
  virtual std::string UniqueName() const = 0;
  virtual void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) = 0;
  // Obsolete: use Gain instead. Does what Gain does.
  virtual void Get(std::int32_t amount, const std::string& source, const std::string& additionalInfo) {
    Gain(static_cast<std::uint32_t>(amount), source, additionalInfo);
  }

  void Gain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) {
    OnGain(amount, source, additionalInfo);
    onGain.Raise(amount);
  }
};

}  // namespace flipride
