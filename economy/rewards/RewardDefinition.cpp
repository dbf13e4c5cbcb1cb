#include "economy/rewards/RewardDefinition.h"

#include "core/log/DevLog.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"

namespace flipride {

bool RewardDefinition::GetRewards(const std::string& source) const {
  const std::optional<CurrencyType> currency = CurrencyHelper::CurrencyOf(ID());
  CurrencyService* wallet = CurrencyService::Instance();
  if (!currency || !wallet) {
    ZK::DevLog::LogError("Rewards", "Reward {0} x{1} from {2} cannot be granted", ID(), amount, source);
    return false;
  }
  wallet->Get(*currency).Add(amount, source);
  return true;
}

}  // namespace flipride
