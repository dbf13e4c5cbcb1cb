/*
 * Limits free and rewarded-video payments per day and passes other options to the default handler.
 * PairOf selects an option's counter and time as references into data_, correcting a bad stored
 * time on the way; PairAvailable reads them, and CountUse advances them and marks the save dirty.
 * Times are compared as ticks against Now(), which a given clock replaces. The handler joins the
 * save manager when the core reports that it is initialised, and the destructor takes back both
 * listener and registration.
 */
#include "shop/payment/ShopPaymentHandler.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SavedValueCheck.h"
#include "core/save/SerializationUtility.h"
#include "core/time/TimeChecking.h"
#include "core/util/Port.h"

namespace flipride {

namespace {
// From local midnight to the last millisecond of the day.
constexpr double kDayEndMilliseconds = 86'399'999.0;
}  // namespace

ShopPaymentHandler::ShopPaymentHandler(std::string id, IPaymentHandler* defaultHandler)
    : id_(std::move(id)), default_(defaultHandler) {
  ZK::Core::OnInitialized.AddListener(ZK::Callback<>{this, &ShopPaymentHandler::OnCoreInitialized});
}

ShopPaymentHandler::~ShopPaymentHandler() {
  ZK::Core::OnInitialized.RemoveListener(ZK::Callback<>{this, &ShopPaymentHandler::OnCoreInitialized});
  if (!registered_) return;
  // The core may already be gone at this point, and then there is nothing to unregister from.
  if (ZK::Core* core = ZK::Core::Instance()) core->save.UnregisterSaveGameHandler(*this);
}

void ShopPaymentHandler::OnCoreInitialized() {
  ZK::Core* core = ZK::Core::Instance();
  // registered_ keeps a repeated event from registering the handler twice.
  if (core == nullptr || registered_) return;
  core->save.RegisterSaveGameHandler(*this);
  registered_ = true;
}

ZK::DateTime ShopPaymentHandler::Now() const { return clock_ ? clock_() : ZK::TimeChecking::Now(); }

// An empty result means the option is not counted here. The stored time is checked on each call
// and not just at loading, so the limit is the end of the current day.
std::optional<ShopPaymentHandler::Pair> ShopPaymentHandler::PairOf(PaymentOption pay) {
  if (pay == PaymentOption::Free) {
    CheckStoredTicks("FreeAtTicks", data_.FreeAtTicks);
    return Pair{data_.freeAmountUsed, data_.FreeAtTicks};
  }
  if (pay == PaymentOption::RewardedVideo) {
    CheckStoredTicks("VideoAtTicks", data_.VideoAtTicks);
    return Pair{data_.videoAmountUsed, data_.VideoAtTicks};
  }
  return std::nullopt;
}

// Stored ticks beyond the calendar make no date at all, and a time after the
// end of today (a damaged save, a clock set back) would block the payment
// until then: both are brought to the end of today, with one line.
void ShopPaymentHandler::CheckStoredTicks(const char* field, std::int64_t& ticks) {
  // A stored time of tomorrow 10:00 becomes today 23:59:59.999, and the dirty flag gets the
  // correction saved.
  const std::int64_t endOfToday = Now().Date().AddMilliseconds(kDayEndMilliseconds).Ticks();
  if (ZK::SaveSystem::SavedValueCheck::Clamp(SaveDataKey(), field, ticks, std::int64_t{0}, endOfToday)) dirty_ = true;
}

// With an amount of 3, two uses and a cool-down until 14:00, this is false at 13:59 and true at
// 14:01.
bool ShopPaymentHandler::PairAvailable(const PaymentDefinition& payment, const Pair& pair) {
  if (!IsConnected(&payment)) return false;
  const ZK::DateTime now = Now();
  // A new day: the counter of an earlier day does not count.
  if (pair.nextAvailable < now.Date().Ticks()) return payment.amount > 0;
  if (pair.used < payment.amount) return pair.nextAvailable < now.Ticks();
  return false;
}

void ShopPaymentHandler::CountUse(const PaymentDefinition& payment, const Pair& pair) {
  const ZK::DateTime now = Now();
  const ZK::DateTime today = now.Date();
  const ZK::DateTime endOfToday = today.AddMilliseconds(kDayEndMilliseconds);
  // A time after today's midnight shows an earlier use today, so the count goes on; otherwise this
  // is the day's first use.
  pair.used = pair.nextAvailable > today.Ticks() ? pair.used + 1 : 1;
  std::int32_t rest = 0;
  // An amount of 0 is kept away from the modulo, which would divide by zero. With an amount of 3,
  // uses one and two leave a rest and start a cool-down, and the third leaves 0 and ends the day's
  // uses.
  if (payment.amount == 0) {
    rest = pair.used;
  } else if (payment.amount != -1) {
    rest = pair.used % payment.amount;
  }
  if (rest != 0) {
    const ZK::DateTime cooled = now.AddMinutes(payment.DataAsMinutes());
    // Capped at the day's end: a 30-minute cool-down begun at 23:50 stops at 23:59:59.999. A time
    // past midnight would make the next day's first use count as a further use of the old day.
    pair.nextAvailable = std::min(cooled.Ticks(), endOfToday.Ticks());
  } else {
    // The counter can go back to 0 because the time alone now blocks the pair until the day ends.
    pair.used = 0;
    pair.nextAvailable = endOfToday.Ticks();
  }
  dirty_ = true;
}

bool ShopPaymentHandler::IsBlockedByTimer(const PaymentDefinition& payment) {
  if (const auto pair = PairOf(payment.pay)) return pair->nextAvailable > Now().Ticks();
  if (payment.pay == PaymentOption::NotAvailable || payment.pay == PaymentOption::Currency) {
    return default_->IsBlockedByTimer(payment);
  }
  return false;
}

ZK::TimeSpan ShopPaymentHandler::TimeUntilPurchaseAvailable(const PaymentDefinition& payment) {
  // Negative once the time has passed; it is not cut to zero.
  if (const auto pair = PairOf(payment.pay)) return ZK::DateTime(pair->nextAvailable) - Now();
  if (static_cast<std::int32_t>(payment.pay) < 5) return default_->TimeUntilPurchaseAvailable(payment);
  return ZK::TimeSpan::Zero;
}

bool ShopPaymentHandler::CanBePurchased(const PaymentDefinition& payment) {
  if (payment.pay == PaymentOption::RewardedVideo) {
    IRewardedVideoPayments* videos = Port<IRewardedVideoPayments>::Current();
    if (videos == nullptr || !videos->IsRewardedVideoAvailable()) return false;
  }
  if (const auto pair = PairOf(payment.pay)) return PairAvailable(payment, *pair);
  return default_->CanBePurchased(payment);
}

void ShopPaymentHandler::HandlePayment(const PaymentDefinition& payment, const std::string& sink,
                                       PaymentCallback paymentCallback) {
  if (payment.pay == PaymentOption::RewardedVideo) {
    PayWithRewardedVideo(payment, sink, std::move(paymentCallback));
  } else if (payment.pay == PaymentOption::Free) {
    PayWithFree(payment, std::move(paymentCallback));
  } else {
    default_->HandlePayment(payment, sink, std::move(paymentCallback));
  }
}

bool ShopPaymentHandler::IsConnected(const PaymentDefinition* payment) { return default_->IsConnected(payment); }

void ShopPaymentHandler::PayWithFree(const PaymentDefinition& payment, PaymentCallback paymentCallback) {
  // PairOf always yields a pair for Free, so it can be dereferenced unchecked.
  const Pair pair = *PairOf(PaymentOption::Free);
  if (!PairAvailable(payment, pair)) {
    Answer(paymentCallback, PaymentResponse::NotAvailable);
    return;
  }
  // Counted before answering, so a callback that asks this handler again sees the new state.
  CountUse(payment, pair);
  Answer(paymentCallback, PaymentResponse::Success);
}

void ShopPaymentHandler::PayWithRewardedVideo(const PaymentDefinition& payment, const std::string& sink,
                                              PaymentCallback paymentCallback) {
  IRewardedVideoPayments* videos = Port<IRewardedVideoPayments>::Current();
  if (!CanBePurchased(payment) || videos == nullptr) {
    Answer(paymentCallback, PaymentResponse::NotAvailable);
    return;
  }
  // Counted only when the video was watched to its end.
  const PaymentDefinition price = payment;
  // The price is a copy because the caller's definition may be gone when the video ends. The
  // callback also holds this, so the handler must outlive a pending video.
  videos->ShowRewardedVideo(sink, [this, price, callback = std::move(paymentCallback)](PaymentResponse response) {
    if (response == PaymentResponse::Success) {
      // The pair is fetched anew, since midnight may have passed while the video played.
      CountUse(price, *PairOf(PaymentOption::RewardedVideo));
      Answer(callback, PaymentResponse::Success);
      return;
    }
    Answer(callback, PaymentResponse::Cancelled);
  });
}

std::optional<std::string> ShopPaymentHandler::GetSaveData() {
  return ZK::Serialization::SerializationUtility::SerializeToBase64(data_, false, nullptr);
}

void ShopPaymentHandler::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  // Cleared first, so nothing from an earlier load remains; missing data then means fresh counters
  // and no error.
  data_ = SaveData{};
  lastLoadError_.reset();
  if (!loaded || loaded->HasNoData()) return;
  if (!ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*loaded->data, data_, false, nullptr)) {
    ZK::DevLog::LogError("Payment", SaveDataKey() + ": the stored counters cannot be read; starting fresh");
    // A failed read may have filled some fields already, so they are reset again.
    data_ = SaveData{};
    lastLoadError_ = ZK::SaveSystem::SaveReadError{ZK::SaveSystem::SaveLayer::XML, "the stored counters do not read"};
  }
}

void ShopPaymentHandler::ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
}

}  // namespace flipride
