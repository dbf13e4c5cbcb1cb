#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/save/ISaveDataHandler.h"
#include "core/time/DateTime.h"
#include "shop/payment/PaymentHandler.h"

namespace flipride {

// A shop section's payments with per-day limits: free and rewarded-video
// payments each keep a use counter and a next-available time, so `amount`
// uses a day with a cool-down of `data` minutes after each; the use that
// reaches `amount` blocks the pair to the end of the day. Every other option
// goes to the default handler. Saved under "Shop." + id. "Now" is the
// trusted local time, unless a clock is given (tests).
class ShopPaymentHandler : public IPaymentHandler, public ZK::SaveSystem::ISaveDataHandler {
 public:
  struct SaveData {
    static constexpr const char* XmlName = "SaveData";
    std::int32_t freeAmountUsed = 0;
    std::int64_t FreeAtTicks = 0;
    std::int32_t videoAmountUsed = 0;
    std::int64_t VideoAtTicks = 0;

    template <class V>
    void Fields(V& v) {
      v("freeAmountUsed", freeAmountUsed);
      v("videoAmountUsed", videoAmountUsed);
      v("FreeAtTicks", FreeAtTicks);
      v("VideoAtTicks", VideoAtTicks);
    }
  };

  using Clock = std::function<ZK::DateTime()>;

  // Registers with the core's save manager once the core is initialised.
  explicit ShopPaymentHandler(std::string id, IPaymentHandler* defaultHandler = &PaymentHandler::Default());
  ~ShopPaymentHandler() override;
  ShopPaymentHandler(const ShopPaymentHandler&) = delete;
  ShopPaymentHandler& operator=(const ShopPaymentHandler&) = delete;

  bool IsBlockedByTimer(const PaymentDefinition& payment) override;
  ZK::TimeSpan TimeUntilPurchaseAvailable(const PaymentDefinition& payment) override;
  bool CanBePurchased(const PaymentDefinition& payment) override;
  void HandlePayment(const PaymentDefinition& payment, const std::string& sink,
                     PaymentCallback paymentCallback) override;
  bool IsConnected(const PaymentDefinition* payment) override;
  bool IsWaitingForAd(const PaymentDefinition&) override { return false; }

  void PayWithFree(const PaymentDefinition& payment, PaymentCallback paymentCallback);
  void PayWithRewardedVideo(const PaymentDefinition& payment, const std::string& sink, PaymentCallback paymentCallback);

  std::int32_t FreeAmountUsed() const { return data_.freeAmountUsed; }
  std::int32_t VideoAmountUsed() const { return data_.videoAmountUsed; }
  ZK::DateTime FreeNextAvailable() const { return ZK::DateTime(data_.FreeAtTicks); }
  ZK::DateTime VideoNextAvailable() const { return ZK::DateTime(data_.VideoAtTicks); }
  const SaveData& data() const { return data_; }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // ---- saving ----
  std::string SaveDataKey() const override { return "Shop." + id_; }
  std::int32_t SaveDataVersion() const override { return 1; }
  bool IsDirtySaveData() const override { return dirty_; }
  void SetIsDirtySaveData(bool dirty) override { dirty_ = dirty; }
  void CreateNewSaveData() override { data_ = SaveData{}; }
  std::optional<std::string> GetSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  std::optional<ZK::SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

 private:
  std::optional<ZK::SaveSystem::SaveReadError> lastLoadError_;
  // One counted kind of payment: its use counter and next-available ticks.
  struct Pair {
    std::int32_t& used;
    std::int64_t& nextAvailable;
  };

  void OnCoreInitialized();
  std::optional<Pair> PairOf(PaymentOption pay);
  void CheckStoredTicks(const char* field, std::int64_t& ticks);
  bool PairAvailable(const PaymentDefinition& payment, const Pair& pair);
  void CountUse(const PaymentDefinition& payment, const Pair& pair);
  ZK::DateTime Now() const;

  std::string id_;
  IPaymentHandler* default_;
  SaveData data_;
  bool dirty_ = false;
  bool registered_ = false;
  Clock clock_;
};

}  // namespace flipride
