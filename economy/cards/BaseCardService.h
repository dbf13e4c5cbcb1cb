#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/lifecycle/BaseMarmoService.h"
#include "economy/cards/BaseCollectionSettings.h"
#include "economy/cards/CardExceptions.h"
#include "economy/cards/CardServiceSaveData.h"
#include "economy/cards/CardServiceSettings.h"
#include "economy/cards/ICardService.h"
#include "economy/cards/MetaCardCollection.h"

namespace ZK::CardSystem {

// The card service: a core service that is the save handler of all card
// state under "Cards" and the entry point GetCard for the rest of the game.
// TSaveData is a CardServiceSaveData, TSettings a CardServiceSettings.
//
// Initialize publishes the service in the shared slot, builds the database's
// lookup, registers the save handler and builds the collections; the stored
// state arrives after every service initialised. Each collection keeps its
// own text in the state and writes it only when it changed.
template <class TSaveData, class TSettings>
class BaseCardService : public BaseMarmoService<TSaveData, TSettings>, public ICardService {
  using Base = BaseMarmoService<TSaveData, TSettings>;

 public:
  static constexpr const char* LOG_CATEGORY = "Cards";
  static constexpr const char* SERVICE_KEY = "Cards";

  // Only keeps those settings assets in the build.
  std::vector<engine::Ref<BaseCollectionSettings<>>> includeSettingsInBuild;

  ~BaseCardService() override { ICardService::ClearInstance(this); }

  template <class V>
  void Fields(V& v) {
    Base::Fields(v);
    v("includeSettingsInBuild", includeSettingsInBuild);
  }

  static CardDatabase* Database() {
    ICardService* service = ICardService::Instance();
    CardServiceSettings* settings = service ? service->Settings() : nullptr;
    return settings ? settings->cardDatabase.Get() : nullptr;
  }
  static std::vector<ICardCollection*> Collections() {
    ICardService* service = ICardService::Instance();
    MetaCardCollection* meta = service ? service->MetaCollection() : nullptr;
    return meta ? meta->Collections() : std::vector<ICardCollection*>{};
  }

  std::string ServiceKey() const override { return SERVICE_KEY; }

  void Initialize() override {
    ICardService::SetInstance(this);
    if (CardDatabase* database = Database()) database->Initialize();
    Base::Initialize();
    metaCollection_ = std::make_unique<MetaCardCollection>(*this);
  }

  void CreateNewSaveData() override {
    Base::CreateNewSaveData();
    for (const auto& [type, collection] : *metaCollection_) collection->CreateNewSaveData();
  }

  std::optional<std::string> GetSaveData() override {
    if (this->state && metaCollection_) {
      for (const auto& [type, collection] : *metaCollection_) {
        if (std::optional<std::string> text = collection->Save()) {
          this->state->collections.Set(type, std::move(*text));
          SetSaveGameDirty();
        }
      }
    }
    return Base::GetSaveData();
  }

  // The stored state, then each collection's text (its new-player defaults
  // when the state has none for its type). A state that cannot be read at all
  // leaves every card unowned and nothing written over the stored entry.
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override {
    Base::LoadSaveDataWrapper(loaded);
    // Nothing stored: the new save gave every collection its defaults.
    if (!loaded || loaded->HasNoData()) return;
    if (!this->state || !metaCollection_) return;
    for (const auto& [type, collection] : *metaCollection_) {
      if (const std::string* text = this->state->collections.Find(type)) {
        collection->Load(*text, this->ServiceSaveVersion());
      } else {
        collection->CreateNewSaveData();
      }
    }
  }

  // A reload starts from fresh card objects, so cards the reloaded save does
  // not name are not owned any more.
  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override {
    if (metaCollection_) metaCollection_ = std::make_unique<MetaCardCollection>(*this);
    LoadSaveDataWrapper(loaded);
  }

  // ---- ICardService ----
  TSettings* Settings() const override { return Base::Settings(); }
  MetaCardCollection* MetaCollection() override { return metaCollection_.get(); }
  ICard& GetCard(CardID id) override {
    CardDatabase* database = Database();
    if (!database) throw CardAssetNotFoundException(id);
    const BaseCardAsset& asset = database->GetByID(id);
    ICardCollection* collection = nullptr;
    if (!metaCollection_ || !metaCollection_->TryGetValue(asset.Type(), collection)) {
      throw CardCollectionNotFoundException(asset.Type());
    }
    return collection->GetCard(id);
  }
  void OnCollectionUpdate() override { SetSaveGameDirty(); }

  // The registered collection of `type` as a T; none throws
  // CardCollectionNotFoundException, another class std::bad_cast.
  template <class T>
  T& GetCollection(CardType type) const {
    ICardCollection* collection = nullptr;
    if (!metaCollection_ || !metaCollection_->TryGetValue(type, collection)) {
      throw CardCollectionNotFoundException(type);
    }
    return dynamic_cast<T&>(*collection);
  }
  // The collection of the card's kind; null when none is registered.
  ICardCollection* GetControllerById(CardID id) const {
    ICardCollection* collection = nullptr;
    CardDatabase* database = Database();
    if (!database || !metaCollection_) return nullptr;
    metaCollection_->TryGetValue(database->GetByID(id).Type(), collection);
    return collection;
  }
  void SetSaveGameDirty() { this->SetIsDirtySaveData(true); }

 protected:
  TSaveData* State() const { return this->state.get(); }
  MetaCardCollection* Registry() const { return metaCollection_.get(); }

 private:
  std::unique_ptr<MetaCardCollection> metaCollection_;
};

// The framework's ready-made card service.
class CardService final : public BaseCardService<CardServiceSaveData, CardServiceSettings> {
 public:
  template <class V>
  void Fields(V& v) {
    BaseCardService::Fields(v);
  }
};

}  // namespace ZK::CardSystem
