/*
 * Builds a small card economy in memory and runs the real card service on it. SetUp fills the
 * database and settings; a test may then adjust them, create the gameplay fake or plant a stored
 * record, and Start wires the result into a new core. The fakes put themselves in place when
 * constructed, so they must be alive while the cards use them. After core().Save, StoredRecord and
 * Xml show what was written.
 */
#pragma once

// Fixture pieces of the card tests: card content made in code, a core with
// the game card service on it, fakes of what the cards read of gameplay and
// of the analytics, and a fixed trusted clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/SaveLayers.h"
#include "core/time/ITrustedTime.h"
#include "core/time/TrustedTimeSource.h"
#include "core/util/Port.h"
#include "economy/RegisterEconomyTypes.h"
#include "economy/cards/BoosterCards.h"
#include "economy/cards/CurrencyCards.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/VehicleCards.h"
#include "economy/cards/VehicleColorCards.h"
#include "economy/cards/VehicleEffectCards.h"
#include "economy/currency/GameCurrencyService.h"
#include "economy/ports/CardPorts.h"

namespace cardtest {

using ZK::CardSystem::CardID;
using ZK::CardSystem::CardRarity;
using ZK::CardSystem::CardType;

// The card analytics, as one text per send, in order.
class RecordingCardAnalytics : public flipride::ICardAnalytics {
 public:
  // Hands itself to the port, so creating the object is enough to receive the sends. The port
  // member is declared last and therefore goes first on destruction, while the list of texts still
  // exists.
  RecordingCardAnalytics() : port_(this) {}

  void SendRarityUnlocked(CardRarity rarity) override { Note("RarityUnlocked:" + Name(rarity)); }
  void SendItemUnlocked(const std::string& type, const std::string& id, std::int32_t total) override {
    // A vehicle sent with a total of 3 would read "ItemUnlocked:type:id:3", with the type and id
    // as they were passed.
    Note("ItemUnlocked:" + type + ":" + id + ":" + std::to_string(total));
  }
  void SendRankCardMaxed() override { Note("CollectionItemsMaxed"); }
  void SendFirstBikeUnlocked(const std::string& bikeId) override { Note("FirstBike:" + bikeId); }
  void SendUnlockedFirstRarity(CardRarity rarity, std::int32_t minutes) override {
    Note("UnlockedFirst:" + Name(rarity) + ":" + std::to_string(minutes));
  }
  void SendAllItemsAtLeastWithRarity(CardRarity rarity, std::int32_t minutes) override {
    Note("AllItems:" + Name(rarity) + ":" + std::to_string(minutes));
  }
  void SendAllItemsUnlocked(std::int32_t minutes) override { Note("AllUnlocked:" + std::to_string(minutes)); }
  bool HasGameDimensionHandler() const override { return hasGameDimensionHandler; }

  // The sends whose text begins with `prefix`.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& s : sent) {
      // rfind with position 0 can match only at the very start, so this tests for a prefix without
      // searching the rest of the text.
      if (s.rfind(prefix, 0) == 0) found.push_back(s);
    }
    return found;
  }

  std::vector<std::string> sent;
  bool hasGameDimensionHandler = false;

 private:
  static std::string Name(CardRarity r) { return std::string(engine::EnumToName(r)); }
  void Note(std::string s) { sent.push_back(std::move(s)); }
  flipride::ScopedPort<flipride::ICardAnalytics> port_;
};

// Remembers which rarity events were sent, as the cards expect of the real tracker. The fields are
// public so that a test can set the minutes or claim a lost record.
class FakeRunsTracker : public flipride::ICardRunsTracker {
 public:
  std::int32_t MinutesPlayed() const override { return minutes; }
  bool HasAlreadySentAnalyticsEventForAllItemRarity(CardRarity rarity) const override {
    // Rarities other than these three report their event as already sent, so the caller has no
    // reason to send one for them.
    if (rarity != CardRarity::Rare && rarity != CardRarity::Epic && rarity != CardRarity::Legendary) return true;
    // Presence of the key is what counts, not the stored bool. A test that inserts false would
    // still mark the rarity as sent.
    return sent.count(rarity) > 0;
  }
  void SetAnalyticsEventsSentForAllItemWithRarity(CardRarity rarity) override { sent[rarity] = true; }
  bool LostItsRecord() const override { return lostRecord; }

  std::int32_t minutes = 7;
  bool lostRecord = false;
  std::map<CardRarity, bool> sent;
};

// Gameplay as the cards see it: the highest unlocked world, one run asset's
// finished event and its runs tracker.
class FakeGameplay : public flipride::ICardGameplay {
 public:
  // Takes the gameplay port for as long as the object lives, so a test needs one instance at most.
  FakeGameplay() : port_(this) {}

  std::int32_t HighestUnlockedWorld() const override { return highestUnlockedWorld; }
  ZK::EventAction* RunFinished(engine::Asset* asset) const override {
    // Compared by address: only this object's runState has an event and a tracker. Another asset,
    // or a null pointer, gets null, which stands for a run asset that gameplay does not know.
    return asset == &runState ? &runFinished : nullptr;
  }
  flipride::ICardRunsTracker* RunsTracker(engine::Asset* asset) const override {
    return asset == &runState ? &tracker : nullptr;
  }

  std::int32_t highestUnlockedWorld = 0;
  engine::Asset runState{"RunState"};
  // Mutable because the const overrides above hand out non-const pointers to these two members.
  mutable ZK::EventAction runFinished;
  mutable FakeRunsTracker tracker;

 private:
  flipride::ScopedPort<flipride::ICardGameplay> port_;
};

// Replaces the global trusted time with a value that moves only when a test sets it. The
// destructor sets the source to null and does not bring back an earlier one, so two clocks must
// not overlap.
class FixedClock : public ZK::NetworkTime::ITrustedTime {
 public:
  FixedClock() { ZK::TrustedTimeSource::Set(this); }
  ~FixedClock() override { ZK::TrustedTimeSource::Set(nullptr); }
  void Initialize() override {}
  ZK::DateTime UtcNow() const override { return now; }
  bool ConfidenceIsHigh() const override { return true; }
  ZK::EventAction& OnTimeUpdated() override { return updated_; }
  ZK::EventAction& OnTimeRequestFailed() override { return failed_; }
  void RequestTime() override {}

  // Sets the time of day on one fixed date. It raises no OnTimeUpdated event, so code that waits
  // for the event has to be triggered separately.
  void At(int hour, int minute) { now = ZK::DateTime(2024, 5, 1, hour, minute, 0, ZK::DateTimeKind::Utc); }

  ZK::DateTime now = ZK::DateTime(2024, 5, 1, 12, 0, 0, ZK::DateTimeKind::Utc);

 private:
  ZK::EventAction updated_;
  ZK::EventAction failed_;
};

// The card content of the tests: a few cards of every kind, the seven
// collections and the table {0, 2, 6, 16}.
class CardServiceTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    // The base fixture comes first. The collection types are registered next, because the settings
    // refer to them by name and the names are resolved when the service builds its collections.
    CoreTest::SetUp();
    flipride::RegisterCardCollectionTypes();
    database_.SetName("CardDatabase");
    // The asset list is optional and starts without a value; Add dereferences it, so it has to be
    // created before the first card.
    database_.assets.emplace();
    settings_.SetName("GameCardSettings");
    settings_.cardDatabase = &database_;
    // A name that was not registered makes building the collections throw, and so does the same
    // name twice.
    settings_.controllerTypes = {"VehicleCardCollection",        "VehicleColorCardCollection",
                                 "VehicleTrailCardCollection",   "VehicleDeathCardCollection",
                                 "VehicleLandingCardCollection", "BoosterCardCollection",
                                 "CurrencyCardController"};
    // Cards beyond the defaults, such as Wispa and Photon, start without a record, which lets
    // tests watch them become owned.
    for (CardID id : {CardID::VCL_Trovik, CardID::VCL_Wispa, CardID::VCL_Photon}) Add<flipride::VehicleCardAsset>(id);
    for (CardID id : {CardID::COL_Default, CardID::COL_Fire, CardID::COL_Hexagon}) {
      Add<flipride::VehicleColorCardAsset>(id);
    }
    for (CardID id : {CardID::VFX_Trail_Default, CardID::VFX_Trail_Fire}) Add<flipride::VehicleTrailCardAsset>(id);
    Add<flipride::VehicleDeathCardAsset>(CardID::VFX_Death_Default);
    Add<flipride::VehicleLandingCardAsset>(CardID::VFX_Landing_Default);
    Add<flipride::BoosterCardAsset>(CardID::BST_Endless_SoftGemDouble);
    for (CardID id : {CardID::Currency_Soft, CardID::Currency_Hard_Small, CardID::Currency_EventTicket}) {
      Add<flipride::CurrencyCardAsset>(id);
    }
  }

  // Creates an asset of the given kind and enters it in the database under its id. The database
  // holds just a reference, while the fixture's Own keeps the object. Call it before Start so that
  // the collections find the card, and keep the returned reference to change the asset's fields.
  template <class TAsset>
  TAsset& Add(CardID id) {
    auto& asset = Own<TAsset>();
    asset.SetName(ZK::CardSystem::CardIDName(id));
    asset.id = id;
    database_.assets->push_back(engine::Ref<ZK::CardSystem::BaseCardAsset>(&asset));
    return asset;
  }

  // A core whose one service is a fresh game card service, started.
  flipride::GameCardService& Start() {
    auto& service = Own<flipride::GameCardService>();
    service.SetName("GameCardService");
    service.SetSettings(&settings_);
    // Without the fake the service gets no run asset, so tests that need worlds or runs create
    // gameplay_ before calling Start.
    if (gameplay_) service.runState = &gameplay_->runState;
    service.OnAssetEnabled();
    // Earlier cores stay in the list, so Start can be called again after Restart; core() then
    // means the newest one.
    cores_.push_back(lifecycletest::MakeCore());
    ZK::Core& core = *cores_.back();
    // The order of the creators is the order of the services. The currencies come before the cards
    // because currency cards pay into them.
    if (withCurrencies_) {
      auto& currencies = Own<flipride::GameCurrencyService>();
      currencies.SetName("GameCurrencyService");
      currencies.SetSettings(&currencySettings_);
      core.serviceCreators.push_back(&currencies);
    }
    core.serviceCreators.push_back(&service);
    for (ZK::ServiceCreator* more : moreServices_) core.serviceCreators.push_back(more);
    // Loading happens in here, so stored records, settings and log listeners must be ready by now.
    core.Initialize();
    return service;
  }
  ZK::Core& core() { return *cores_.back(); }
  // Saves and shuts down, but starts nothing. The test calls Start afterwards to get a new core
  // and a new service; until then core() is still the one that was shut down.
  void Restart() {
    core().Save();
    core().Shutdown();
  }

  // The stored "Cards" record.
  ZK::SaveSystem::SaveDataWrapper StoredRecord() {
    // Reads what the last save wrote, not the live state of the cards, so call core().Save first.
    auto store = lifecycletest::ReadStore(core());
    ZK::SaveSystem::SaveDataWrapper record;
    // A missing record fails the test without ending it. The empty wrapper is then returned, and
    // Xml turns it into an empty text.
    EXPECT_TRUE(store->GetObject("Cards", record, ZK::SaveSystem::SaveDataWrapper{}));
    return record;
  }
  // The state XML of a record.
  static std::string Xml(const ZK::SaveSystem::SaveDataWrapper& record) {
    if (!record.data) return {};
    const auto xml = ZK::SaveSystem::SaveLayers::Unwrap(*record.data, false, nullptr, nullptr);
    if (!xml) return {};
    std::string text(xml->begin(), xml->end());
    // The byte order mark takes three bytes in UTF-8. It is cut off so that comparisons begin at
    // the XML itself.
    if (text.rfind(ZK::Serialization::XmlUtility::BOM, 0) == 0) text.erase(0, 3);
    return text;
  }
  // Puts a "Cards" record into the store that the next core reads.
  void StoreRecord(const flipride::GameCardServiceSaveData& state, std::int32_t version) {
    // This core is there just for access to the store and is not initialized. Start adds another
    // core behind it, which then loads the record.
    cores_.push_back(lifecycletest::MakeCore());
    auto store = lifecycletest::ReadStore(core());
    ZK::SaveSystem::SaveDataWrapper record(
        ZK::Serialization::SerializationUtility::SerializeToBase64(state, false, nullptr), version);
    store->SetObject("Cards", record);
    // The data must reach the storage now, since the next core opens it anew. ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_TRUE(store->Save(true));
  }

  // The static instances belong to the collections of the running service, so these helpers are
  // for use after Start.
  static flipride::VehicleCard& Vehicle(CardID id) { return flipride::VehicleCardCollection::Instance()->GetCard(id); }
  static flipride::VehicleColorCard& Color(CardID id) {
    return flipride::VehicleColorCardCollection::Instance()->GetCard(id);
  }
  static flipride::BoosterCard& Booster() {
    return flipride::BoosterCardCollection::Instance()->GetCard(CardID::BST_Endless_SoftGemDouble);
  }

  ZK::CardSystem::CardDatabase database_;
  flipride::GameCardSettings settings_;
  // Null unless a test creates it, so tests without gameplay also cover cards that run with no
  // port installed.
  std::unique_ptr<FakeGameplay> gameplay_;
  // Start() puts a currency service (no start amounts) before the cards.
  bool withCurrencies_ = false;
  // Start() puts these after the cards, in order.
  std::vector<ZK::ServiceCreator*> moreServices_;
  flipride::CurrencySettings currencySettings_;
  // Declared last so that the cores are destroyed first, while the settings, the database and the
  // gameplay fake that their services point to are still alive.
  std::vector<std::unique_ptr<ZK::Core>> cores_;
};

}  // namespace cardtest
