#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/log/DevLog.h"
#include "core/save/XmlUtility.h"
#include "economy/cards/CardDatabase.h"
#include "economy/cards/CardExceptions.h"
#include "economy/cards/CardServiceSettings.h"
#include "economy/cards/ICardCollection.h"
#include "economy/cards/ICardService.h"

namespace ZK::CardSystem {

// The framework's collection of the cards of one CardType. It holds the
// database's assets of its type (in database order), makes a card object
// for an asset when the card is first asked for (or all of them at start
// when it preloads), and writes the save records of its owned cards as one
// text:
//   <ArrayOfVehicleCardSaveData><VehicleCardSaveData id="VCL_Trovik" total="3">..</VehicleCardSaveData>..
// TCard must be a complete class derived from BaseCard<TAsset, TSaveData, TCard>.
template <class TAsset, class TSaveData, class TCard>
class BaseCardCollection : public ICardCollection {
 public:
  static constexpr const char* LOG_CATEGORY = "Cards";
  using Records = std::vector<std::shared_ptr<TSaveData>>;

  // Takes the database assets of `type` from the running card service.
  explicit BaseCardCollection(CardType type) : type_(type) {
    const CardDatabase* database = Database();
    if (!database) return;
    for (BaseCardAsset* asset : database->Assets()) {
      if (asset->Type() != type_) continue;
      auto* typed = dynamic_cast<TAsset*>(asset);
      if (typed && idToAsset_.emplace(typed->id, typed).second) assetOrder_.push_back(typed);
    }
  }
  BaseCardCollection(const BaseCardCollection&) = delete;
  BaseCardCollection& operator=(const BaseCardCollection&) = delete;

  // ---- ICardCollection ----
  std::string Name() const override { return CardTypeName(Type()); }
  CardType Type() const override { return type_; }
  void SetDirty() override {
    isDirty_ = true;
    if (ICardService* service = Service()) service->OnCollectionUpdate();
  }
  // OnInitialize, then every card made when the collection preloads.
  void Initialize() override {
    OnInitialize();
    if (!PreloadCollection()) return;
    for (TAsset* asset : assetOrder_) GetCard(asset->id);
  }
  void CreateNewSaveData() override {}
  // Text that does not read as records loads no card; `version` is not used.
  void Load(const std::string& data, int /*version*/) override {
    Records records;
    if (!Serialization::XmlUtility::StringToObject(data, records)) records.clear();
    LoadCollection(records);
  }
  std::optional<std::string> Save() override {
    if (!isDirty_) return std::nullopt;
    isDirty_ = false;
    return Serialization::XmlUtility::ObjectToString(GetSaveData(), false);
  }
  TCard& GetCard(CardID id) override {
    const auto asset = idToAsset_.find(id);
    if (asset == idToAsset_.end()) throw InvalidCardIdException(id);
    if (const auto made = collection_.find(id); made != collection_.end()) return *made->second;
    auto card = std::make_unique<TCard>();
    card->SetAsset(asset->second);
    card->SetCollection(this);
    TCard& created = *card;
    collection_.emplace(id, card.get());
    cards_.push_back(std::move(card));
    OnCardCreated(created);
    return created;
  }
  std::vector<CardID> IDs() const override {
    std::vector<CardID> ids;
    ids.reserve(cards_.size());
    for (const auto& card : cards_) ids.push_back(card->ID());
    return ids;
  }
  std::vector<ICard*> SelectBaseCards(const CardPredicate& predicate) override {
    std::vector<ICard*> selected;
    for (const auto& card : cards_) {
      if (predicate(*card)) selected.push_back(card.get());
    }
    return selected;
  }

  // ---- the collection's own ----
  int Version() const { return 1; }
  virtual bool PreloadCollection() const { return false; }
  bool IsDirty() const { return isDirty_; }

  virtual void LoadCollection(const Records& records) {
    for (const auto& record : records) {
      if (record) LoadCard(record);
    }
  }
  // The record becomes the card's save data; a record of an id this
  // collection does not hold is logged and skipped.
  virtual void LoadCard(const std::shared_ptr<TSaveData>& record) {
    if (!idToAsset_.contains(record->id)) {
      DevLog::LogError(LOG_CATEGORY, "Unexpected CardID {0} found in SaveData", CardIDName(record->id));
      return;
    }
    GetCard(record->id).SetSaveData(record);
  }
  // The records of the made cards that have save data, in creation order.
  virtual Records GetSaveData() const {
    Records records;
    for (const auto& card : cards_) {
      if (card->HasSaveData()) records.push_back(card->SharedSaveData());
    }
    return records;
  }

  // The cards made so far, in creation order.
  std::vector<TCard*> CollectionCards() const { return GetCollection(); }
  std::vector<TCard*> GetCollection() const {
    return GetCollection([](const TCard&) { return true; });
  }
  std::vector<TCard*> GetCollection(const std::function<bool(const TCard&)>& predicate) const {
    std::vector<TCard*> selected;
    for (const auto& card : cards_) {
      if (predicate(*card)) selected.push_back(card.get());
    }
    return selected;
  }
  std::vector<TCard*> GetAllUnlockedCards() const {
    return GetCollection([](const TCard& card) { return !card.IsLocked(); });
  }
  // Makes the card of every asset of the collection, in database order, and
  // keeps the locked ones.
  std::vector<TCard*> GetAllLockedCards() {
    std::vector<TCard*> locked;
    for (TAsset* asset : assetOrder_) {
      TCard& card = GetCard(asset->id);
      if (card.IsLocked()) locked.push_back(&card);
    }
    return locked;
  }
  // The assets of the collection, in database order.
  const std::vector<TAsset*>& Assets() const { return assetOrder_; }
  bool HoldsAsset(CardID id) const { return idToAsset_.contains(id); }

  static ICardService* Service() { return ICardService::Instance(); }
  static CardDatabase* Database() {
    ICardService* service = Service();
    CardServiceSettings* settings = service ? service->Settings() : nullptr;
    return settings ? settings->cardDatabase.Get() : nullptr;
  }

 protected:
  // Publishes the collection (the game's kinds set their Instance here).
  virtual void OnInitialize() = 0;
  virtual void OnCardCreated(TCard& /*card*/) {}

 private:
  CardType type_;
  std::unordered_map<CardID, TAsset*> idToAsset_;
  std::vector<TAsset*> assetOrder_;
  std::vector<std::unique_ptr<TCard>> cards_;
  std::unordered_map<CardID, TCard*> collection_;
  bool isDirty_ = false;
};

}  // namespace ZK::CardSystem
