#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/collections/UniqueID.h"
#include "economy/cards/CardID.h"

namespace ZK::CardSystem {

// The key of card assets: a CardID by value. In saves it is the attribute
// "id" holding the decimal number; reading a number that is no CardID member
// fails ("TEnum contains no entry for <number>").
class UniqueCardID : public UniqueEnumID<CardID> {
 public:
  static constexpr const char* XmlName = "UniqueCardID";

  UniqueCardID() = default;
  UniqueCardID(CardID value) : UniqueEnumID(value) {}  // NOLINT: a card id is its key
  UniqueCardID(const UniqueCardID&) = default;
  UniqueCardID& operator=(const UniqueCardID&) = default;
  ~UniqueCardID() override = default;

  operator CardID() const { return id; }  // NOLINT

  bool IsValid() const override { return id != CardID::Invalid; }
  // The unique names of the card database's keys, in its lookup order.
  std::vector<std::string> AllKeys() const override;

  friend bool operator==(const UniqueCardID& a, const UniqueCardID& b) { return a.id == b.id; }
  friend bool operator==(const UniqueCardID& a, CardID b) { return a.id == b; }
};

}  // namespace ZK::CardSystem

namespace std {
template <>
struct hash<ZK::CardSystem::UniqueCardID> {
  size_t operator()(const ZK::CardSystem::UniqueCardID& key) const { return key.GetHashCode(); }
};
}  // namespace std
