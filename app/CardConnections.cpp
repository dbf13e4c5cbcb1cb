/*
 * Joins the card service and gameplay in both directions through installed ports. Gameplay reads
 * equipped cosmetics and boosters through adapters that look the card up on each call, while the
 * cards read worlds, runs and rank progress through others. Changes travel separately:
 * ConnectCards also subscribes to the card service's change event, which is translated into the
 * bike's events, and to the core's initialisation. DisconnectCards must undo both the ports and
 * these subscriptions.
 */
#include "app/CardConnections.h"

#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "economy/cards/BoosterCards.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CosmeticCollections.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/RankCard.h"
#include "economy/cards/VehicleCards.h"
#include "economy/cards/VehicleColorCards.h"
#include "economy/cards/VehicleEffectCards.h"
#include "economy/ports/CardPorts.h"
#include "gameplay/modes/BoosterID.h"
#include "gameplay/player/BikeCosmetics.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/ports/CardPorts.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "services/analytics/TrovikCardAnalytics.h"

namespace flipride {

// Gameplay builds below the economy and keeps its own copy of the booster
// ids; the two must agree.
#define FLIPRIDE_SAME_VALUE(Mirror, Real, Member) \
  static_assert(static_cast<int>(Mirror::Member) == static_cast<int>(Real::Member))
// Two members are compared at compile time. A change to any other member has to be made in both
// enums by hand, because BoosterCardsPort::Card converts between them by number.
FLIPRIDE_SAME_VALUE(BoosterID, CardSystem::BoosterID, Invalid);
FLIPRIDE_SAME_VALUE(BoosterID, CardSystem::BoosterID, SoftGemDoubler);
#undef FLIPRIDE_SAME_VALUE

namespace {

using CardSystem::CardIDMath;

// The runs tracker of the run asset as the card milestones read it.
class RunsTrackerView : public ICardRunsTracker {
 public:
  // Not owned. The methods below use it without a check, so CardGameplayPort::RunsTracker hands
  // the view out only after setting a tracker that is not null.
  RunsTracker* tracker = nullptr;

  std::int32_t MinutesPlayed() const override { return tracker->MinutesPlayed(); }
  bool HasAlreadySentAnalyticsEventForAllItemRarity(CardSystem::CardRarity rarity) const override {
    return tracker->HasAlreadySentAnalyticsEventForAllItemRarity(rarity);
  }
  void SetAnalyticsEventsSentForAllItemWithRarity(CardSystem::CardRarity rarity) override {
    tracker->SetAnalyticsEventsSentForAllItemWithRarity(rarity);
  }
  // The record counts as lost when the tracker holds an error from its last load.
  bool LostItsRecord() const override { return tracker->LastLoadError().has_value(); }
};

class CardGameplayPort : public ICardGameplay {
 public:
  std::int32_t HighestUnlockedWorld() const override {
    const WorldManager* worlds = WorldManager::Instance();
    // Without a world manager the answer is world 0.
    return worlds ? worlds->HighestUnlockedWorld() : 0;
  }
  ZK::EventAction* RunFinished(engine::Asset* runState) const override {
    // A null asset and an asset of another type both end up as null here. The returned event is a
    // member of the run, so it lives no longer than the run asset does.
    auto* run = dynamic_cast<RunState*>(runState);
    return run ? &run->runFinished : nullptr;
  }
  ICardRunsTracker* RunsTracker(engine::Asset* runState) const override {
    const auto* run = dynamic_cast<const RunState*>(runState);
    // The single view is aimed anew on each call, so a returned pointer is meant for use before
    // the next call. Asking for run A and then run B leaves both pointers reading B's tracker.
    tracker_.tracker = run ? run->AnalyticsRunsTracker() : nullptr;
    return tracker_.tracker ? &tracker_ : nullptr;
  }

 private:
  // Mutable because the const method RunsTracker re-aims it.
  mutable RunsTrackerView tracker_;
};

class CardRankProgressPort : public ICardRankProgress {
 public:
  std::int32_t GetRanksAvailableInWorld(std::int32_t worldID) const override {
    return CosmeticCollections::RanksAvailableInWorld(worldID);
  }
  std::int32_t GetRanksUnlockedInWorld(std::int32_t worldID) const override {
    return CosmeticCollections::RanksUnlockedInWorld(worldID);
  }
};

// An equipped card of the card service as the bike reads it, looked up on
// every call so that it always is the one equipped now.
template <class TCard, class Item>
class EquippedCardView : public ICosmeticCard<Item> {
 public:
  using Lookup = TCard* (GameCardService::*)() const;
  // Takes the service's member function rather than a card, so the view itself never holds a card
  // that could go out of date.
  explicit EquippedCardView(Lookup lookup) : lookup_(lookup) {}

  // Null while no such card is equipped.
  const EquippedCardView* IfEquipped() const { return Card() ? this : nullptr; }
  std::int32_t CurrentRank() const override {
    const TCard* card = Card();
    // A view can be kept after its card is taken off; it then reports rank 0 and, in GetItem, no
    // item.
    return card ? card->CurrentRank() : 0;
  }
  Item* GetItem(std::int32_t rank) const override {
    const TCard* card = Card();
    return card ? card->GetItem(rank) : nullptr;
  }

 private:
  TCard* Card() const {
    const GameCardService* service = GameCardService::Instance();
    // The service is fetched anew as well, so a view outlives a change of service and reads as
    // unequipped while there is none.
    return service ? (service->*lookup_)() : nullptr;
  }
  Lookup lookup_;
};

// The equipped cards while the card service runs; before it has its state
// (a track ride starts no core) the bike's own cosmetics.
class GameCardServicePort : public IGameCardService {
 public:
  const IVehicleCard* SelectedVehicleCard() const override {
    // The bike's own cosmetics stand in only while the service is not running. Once it runs, an
    // empty slot gives null and does not fall back to them. The other four selections follow the
    // same rule.
    return Running() ? vehicle_.IfEquipped() : Own(&IGameCardService::SelectedVehicleCard);
  }
  const IVehicleColorCard* SelectedColorCard() const override {
    return Running() ? color_.IfEquipped() : Own(&IGameCardService::SelectedColorCard);
  }
  const IVehicleLandingCard* SelectedLandingCard() const override {
    return Running() ? landing_.IfEquipped() : Own(&IGameCardService::SelectedLandingCard);
  }
  const IVehicleTrailCard* SelectedTrailCard() const override {
    return Running() ? trail_.IfEquipped() : Own(&IGameCardService::SelectedTrailCard);
  }
  const IVehicleDeathCard* SelectedDeathCard() const override {
    return Running() ? death_.IfEquipped() : Own(&IGameCardService::SelectedDeathCard);
  }

 private:
  static bool Running() {
    const GameCardService* service = GameCardService::Instance();
    // An existing service is not enough: until it is initialised, its selection is not consulted
    // and the bike's own cosmetics apply.
    return service && service->IsInitialized();
  }
  // Takes an interface method and calls it on BikeCosmetics, so one helper serves all five kinds
  // of card. Null when there is no BikeCosmetics.
  template <class Card>
  static const Card* Own(const Card* (IGameCardService::*select)() const) {
    const BikeCosmetics* own = BikeCosmetics::Instance();
    return own ? (own->*select)() : nullptr;
  }

  // Each view is bound for life to one lookup of the service. The pointers handed out point into
  // this object, so they stay usable across a change of card and then read the new one.
  EquippedCardView<VehicleCard, engine::GameObject> vehicle_{&GameCardService::SelectedVehicleCard};
  EquippedCardView<VehicleColorCard, engine::Material> color_{&GameCardService::SelectedColorCard};
  EquippedCardView<VehicleLandingCard, engine::GameObject> landing_{&GameCardService::SelectedLandingCard};
  EquippedCardView<VehicleTrailCard, engine::GameObject> trail_{&GameCardService::SelectedTrailCard};
  EquippedCardView<VehicleDeathCard, engine::GameObject> death_{&GameCardService::SelectedDeathCard};
};

// The run boosters read the booster cards of the card service.
class BoosterCardsPort : public IBoosterCards {
 public:
  std::uint64_t Total(BoosterID booster) const override {
    const BoosterCard* card = Card(booster);
    return card ? card->Total() : 0;
  }
  ZK::TimeSpan BoosterTimeLeft(BoosterID booster) const override {
    BoosterCard* card = Card(booster);
    return card ? card->BoosterTimeLeft() : ZK::TimeSpan();
  }
  bool ConsumeCard(BoosterID booster) override {
    BoosterCard* card = Card(booster);
    // False when the booster has no card, in which case nothing is consumed.
    return card && card->ConsumeCard();
  }
  const engine::Asset* CardAsset(BoosterID booster) const override {
    const BoosterCard* card = Card(booster);
    return card ? card->Asset() : nullptr;
  }

 private:
  static BoosterCard* Card(BoosterID booster) {
    BoosterCardCollection* collection = BoosterCardCollection::Instance();
    const auto id = CardIDMath::ToCardID(static_cast<CardSystem::BoosterID>(booster));
    // GetCard returns a reference and so has no way to say that a card is absent; HoldsAsset has
    // to be asked first. The null given here is what the callers above turn into 0, an empty time
    // span, false or null.
    return collection && collection->HoldsAsset(id) ? &collection->GetCard(id) : nullptr;
  }
};

// The card service's changes reach the bike's events; a load tells every
// kind.
void ForwardCosmeticChange(CardSystem::CardType type) {
  using CardSystem::CardType;
  // Invalid stands for every kind at once. VehicleColor raises just onColorChanged, whereas
  // Invalid raises all five events.
  const bool all = type == CardType::Invalid;
  if (all || type == CardType::Vehicle) GameCardEvents::onVehicleChanged.Raise();
  if (all || type == CardType::VehicleColor) GameCardEvents::onColorChanged.Raise();
  if (all || type == CardType::VehicleTrail) GameCardEvents::onTrailEffectChanged.Raise();
  if (all || type == CardType::VehicleDeath) GameCardEvents::onDeathEffectChanged.Raise();
  if (all || type == CardType::VehicleLanding) GameCardEvents::onLandingEffectChanged.Raise();
}

struct CardPorts {
  CardGameplayPort gameplay;
  // Implements the port's interface itself, so it needs no adapter class.
  TrovikCardAnalytics analytics;
  CardRankProgressPort rankProgress;
  GameCardServicePort cards;
  BoosterCardsPort boosters;
};

// The ports are handed out by address, and this static keeps those addresses the same for
// connecting and disconnecting.
CardPorts& Ports() {
  static CardPorts ports;
  return ports;
}

}  // namespace

void ConnectCards() {
  CardPorts& p = Ports();
  Port<ICardGameplay>::Install(&p.gameplay);
  Port<ICardAnalytics>::Install(&p.analytics);
  Port<ICardRankProgress>::Install(&p.rankProgress);
  Port<IGameCardService>::Install(&p.cards);
  Port<IBoosterCards>::Install(&p.boosters);
  // Free functions are used as listeners so that DisconnectCards can build an equal callback for
  // the removal; a capturing lambda could not be named again there.
  GameCardService::EquippedCosmeticsChanged.AddListener(ZK::Callback<CardSystem::CardType>{&ForwardCosmeticChange});
  ZK::Core::OnInitialized.AddListener(ZK::Callback<>{&RankCardSupport::CountReachedMilestonesAsSent});
}

void DisconnectCards() {
  CardPorts& p = Ports();
  Port<ICardGameplay>::Uninstall(&p.gameplay);
  Port<ICardAnalytics>::Uninstall(&p.analytics);
  Port<ICardRankProgress>::Uninstall(&p.rankProgress);
  Port<IGameCardService>::Uninstall(&p.cards);
  Port<IBoosterCards>::Uninstall(&p.boosters);
  // Without these removals the card service and the core would go on calling in after the ports
  // are gone.
  GameCardService::EquippedCosmeticsChanged.RemoveListener(ZK::Callback<CardSystem::CardType>{&ForwardCosmeticChange});
  ZK::Core::OnInitialized.RemoveListener(ZK::Callback<>{&RankCardSupport::CountReachedMilestonesAsSent});
}

}  // namespace flipride
