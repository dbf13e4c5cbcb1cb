#pragma once

#include <cstdint>
#include <limits>

#include "economy/cards/CardID.h"
#include "engine/asset/Fields.h"

namespace ZK::CardSystem {

// The saved state of one owned card: which card and how many copies were
// collected. In a collection text it is an element of its class name with
// the attributes "id" (the CardID member name) and "total" (decimal), then
// the fields of the kind's record as child elements.
class CardSaveData {
 public:
  static constexpr const char* XmlName = "CardSaveData";

  CardID id = CardID::Invalid;
  std::uint64_t total = 0;

  virtual ~CardSaveData() = default;

  std::uint64_t Total() const { return total; }
  // Saturates at the largest count instead of wrapping.
  virtual void Add(std::uint64_t amount) {
    total = amount > std::numeric_limits<std::uint64_t>::max() - total ? std::numeric_limits<std::uint64_t>::max()
                                                                       : total + amount;
  }

  template <class V>
  void Fields(V& v) {
    v("id", id, engine::FieldFlags::XmlAttribute);
    v("total", total, engine::FieldFlags::XmlAttribute);
  }
};

}  // namespace ZK::CardSystem
