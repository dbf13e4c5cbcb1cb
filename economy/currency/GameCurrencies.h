#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/BaseIntCurrency.h"

namespace flipride {

class GameBaseCurrency : public BaseIntCurrency {};

// One of the game's currencies: a fixed type, and flows reported with the
// plain number rather than its display text.
template <class TBase, CurrencyType kType>
class GameCurrency : public TBase {
 public:
  CurrencyType Type() const override { return kType; }

 protected:
  void TrackSource(const std::int32_t& amount, const std::string& source) override {
    CurrencyAnalytics::SendSourceEvent(*this, amount, source);
  }
  void TrackSink(const std::int32_t& amount, const std::string& sink) override {
    CurrencyAnalytics::SendSinkEvent(*this, amount, sink);
  }
};

class SoftCurrency final : public GameCurrency<GameBaseCurrency, CurrencyType::Soft> {};
class HardCurrency final : public GameCurrency<GameBaseCurrency, CurrencyType::Hard> {};
class BonusCurrency final : public GameCurrency<BaseIntCurrency, CurrencyType::Bonus> {};
class StarCurrency final : public GameCurrency<BaseIntCurrency, CurrencyType::Star> {};
class TicketCurrency final : public GameCurrency<GameBaseCurrency, CurrencyType::Ticket> {};

}  // namespace flipride
