/*
 * Grants rewards made of cards. The kinds that name a card parse its id from the extra data,
 * resolve it with FindCard and leave the change itself to the virtual AddToCard; the random kinds
 * ask a dropper for the id. A failed parse or lookup ends in a log line or in the excess card.
 */
#include "economy/rewards/CardRewardAssets.h"

#include <exception>

#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CardServiceSettings.h"
#include "economy/cards/ICardService.h"
#include "economy/cards/RankCardTypes.h"
#include "economy/rewards/RewardExtraData.h"

namespace flipride {

namespace {

using CardSystem::CardID;
using CardSystem::ICard;

// The running card service's card; null when there is none (no service, an
// id without an asset or without a collection).
ICard* FindCard(CardID id) {
  // GetCard reports a missing card by throwing; turning that into null lets each caller choose its
  // own fallback.
  try {
    return &CardSystem::CardIDMath::GetCard(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// ---- card ----

void CardRewardAsset::OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) {
  CardID id = CardID::Invalid;
  if (!CardIDRewardData::TryParse(additionalInfo, id)) {
    ZK::DevLog::LogError(LogCategory(), "Could not convert '" + additionalInfo + "' to a valid card");
    return;
  }
  ICard* card = FindCard(id);
  if (!card) {
    ZK::DevLog::LogError(LogCategory(), "Could not find card: '{0}'", CardSystem::CardIDName(id));
    return;
  }
  AddToCard(*card, amount, source);
}

void CardRewardAsset::AddToCard(ICard& card, std::uint32_t amount, const std::string& source) {
  if (card.Add(amount, source) > amount) ZK::DevLog::LogError(LogCategory(), "Unhandled Card Overflow");
}

void MaxUpgradeCardRewardAsset::AddToCard(ICard& card, std::uint32_t, const std::string& source) {
  // For a card that is no rank card, LastCardsAdded keeps the value of an earlier grant.
  if (!dynamic_cast<IRankCard*>(&card)) return;
  // Only the gap is added: a maximum of 50 and a total of 12 give 38 copies.
  LastCardsAdded = static_cast<std::uint32_t>(card.MaxCards() - card.Total());
  card.Add(LastCardsAdded, source);
}

void UnlockCardRewardAsset::AddToCard(ICard& card, std::uint32_t, const std::string& source) { card.Add(0, source); }

// ---- random card ----

void RandomCardRewardAsset::OnGain(std::uint32_t amount, const std::string& source, const std::string&) {
  // Here false asks for owned cards, while the unlock kind below passes true. Without a dropper
  // the excess card takes the grant.
  const CardID id = dropper ? dropper->GetDrop(false, allowedTypes) : CardID::Invalid;
  if (id != CardID::Invalid) {
    if (ICard* card = FindCard(id)) {
      // Worked out before Add, so the recorded amount is what fits: 10 copies with an overflow of
      // 3 give 7, and those 3 do not go to the excess card.
      const std::uint32_t overflow = card->CalculateOverflow(amount);
      LastGivenCard = card;
      LastGivenCardAmount = amount - overflow;
      card->Add(amount - overflow, source);
      return;
    }
    ZK::DevLog::LogError(LOG_CATEGORY, "Could not find card of ID: '{0}'", CardSystem::CardIDName(id));
  }
  // Reached without a drop and also when the dropped id has no card; nothing was added yet, so the
  // full amount is passed on.
  GiveExcess(amount, source);
}

void RandomCardRewardAsset::GiveExcess(std::uint32_t amount, const std::string& source) {
  CardSystem::ICardService* service = CardSystem::ICardService::Instance();
  ICard* card = service && service->Settings() ? FindCard(service->Settings()->excessDuplicatesCard) : nullptr;
  LastGivenCard = card;
  // Without an excess card, null and 0 replace the outcome of the previous grant.
  LastGivenCardAmount = card ? amount : 0;
  if (card) card->Add(amount, source);
}

void UnlockRandomCardRewardAsset::OnGain(std::uint32_t, const std::string& source, const std::string& additionalInfo) {
  CardSystem::CardType type = CardSystem::CardType::Invalid;
  if (!UnlockRandomCardRewardData::TryParse(additionalInfo, type)) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Could not convert '" + additionalInfo + "' to a valid card");
    return;
  }
  const CardID id = dropper ? dropper->GetDrop(true, {type}) : CardID::Invalid;
  ICard* card = id != CardID::Invalid ? FindCard(id) : nullptr;
  if (!card) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Could not find card of type: '{0}'", CardSystem::CardTypeName(type));
    return;
  }
  // Set only once a card is found; the failure paths above keep the previous id.
  LastUnlockedCard = id;
  card->Add(0, source);
}

}  // namespace flipride
