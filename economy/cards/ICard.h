#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "economy/cards/CardID.h"
#include "economy/cards/CardRarity.h"
#include "economy/cards/CardType.h"

namespace ZK::CardSystem {

// A card as lootboxes, rewards and screens see it. A card object exists for
// every card asset of its collection; the player owns it once it has save
// data.
class ICard {
 public:
  virtual ~ICard() = default;

  virtual CardID ID() const = 0;
  virtual CardType Type() const = 0;
  virtual CardRarity Rarity() const = 0;
  virtual bool IsLocked() const = 0;
  virtual bool IsHidden() const = 0;
  virtual bool IsUsable() const = 0;
  virtual bool IsLimited() const = 0;
  virtual bool IsAllowedAsReward() const = 0;
  virtual std::uint64_t Total() const = 0;
  virtual std::uint64_t MaxCards() const = 0;
  virtual bool IsMaxedOut() const = 0;
  virtual bool HasSaveData() const = 0;
  // The only way the game adds copies; `source` is the grant's tag. Returns
  // the copies actually added.
  virtual std::uint32_t Add(std::uint32_t amount, const std::string& source) = 0;
  // How much of `add` does not fit.
  virtual std::uint32_t CalculateOverflow(std::uint32_t add) const = 0;
  virtual std::uint32_t GetDropAmount() const = 0;
  // What a surplus copy is worth when refunded.
  virtual std::uint32_t GetRefundValue() const = 0;
};

using CardPredicate = std::function<bool(const ICard&)>;

}  // namespace ZK::CardSystem
