/*
 * Keeps which cosmetic card of each kind is equipped, stores it in the save and tells listeners
 * when it changes. The save holds kind ids while the logic here works on card ids, so
 * StoreSelected and GetSelectedCardID convert between the two. New and loaded saves both go
 * through OnSaveDataLoaded, which repairs the stored state before listeners and random bags are
 * built on it. One relay follows the rank event of a kind's equipped card and moves with the
 * selection. For kinds in random mode, a finished run draws the next card from a shuffled bag.
 */
#include "economy/cards/GameCardService.h"

#include <algorithm>
#include <utility>

#include "core/save/JSONUtility.h"
#include "core/save/SerializationUtility.h"
#include "core/util/ArgumentException.h"
#include "core/util/Port.h"
#include "economy/cards/BoosterCards.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/CosmeticCollections.h"
#include "economy/cards/VehicleCards.h"
#include "economy/cards/VehicleColorCards.h"
#include "economy/cards/VehicleEffectCards.h"
#include "economy/ports/CardPorts.h"
#include "engine/math/Random.h"

namespace flipride {

using CardSystem::CardID;
using CardSystem::CardIDMath;
using CardSystem::CardType;

namespace {

[[noreturn]] void ThrowNotCosmetic(CardType type) {
  throw ZK::ArgumentOutOfRangeException("type", CardSystem::CardTypeName(type),
                                        "Specified argument was out of the range of valid values.");
}

// The card of `id` in a cosmetic collection; null without the collection or
// when the collection has no such card.
template <class TCollection>
auto* CardIn(CardID id) {
  TCollection* collection = TCollection::Instance();
  return collection && collection->HoldsAsset(id) ? &collection->GetCard(id) : nullptr;
}

// The default card of a cosmetic kind.
CardID DefaultCard(CardType type) {
  switch (type) {
    case CardType::Vehicle:
      return VehicleCardCollection::DEFAULT_CARD;
    case CardType::VehicleColor:
      return VehicleColorCardCollection::DEFAULT_CARD;
    case CardType::VehicleTrail:
      return VehicleTrailCardCollection::DEFAULT_CARD;
    case CardType::VehicleDeath:
      return VehicleDeathCardCollection::DEFAULT_CARD;
    case CardType::VehicleLanding:
      return VehicleLandingCardCollection::DEFAULT_CARD;
    default:
      ThrowNotCosmetic(type);
  }
}

}  // namespace

GameCardService::~GameCardService() {
  // The run event must not keep a listener bound to a destroyed object. instance_ is cleared only
  // when it still points here, as a service enabled later may have replaced it.
  ListenToRunFinished(false);
  if (instance_ == this) instance_ = nullptr;
}

void GameCardService::OnAssetEnabled() {
  BaseCardService::OnAssetEnabled();
  instance_ = this;
  CardSystem::ICardService::SetInstance(this);
  if (GameCardSettings* config = Settings()) config->Initialize();
}

void GameCardService::Initialize() {
  ListenToRunFinished(true);
  BaseCardService::Initialize();
}

void GameCardService::ListenToRunFinished(bool listen) {
  // An earlier subscription is dropped first, so repeated calls do not stack up listeners.
  // RemoveListener gets the same object and method that AddListener got. The remembered event is
  // touched only while runState still resolves; otherwise the pointer is just forgotten.
  const ZK::EventAction::Notify listener{this, &GameCardService::RandomizeCosmetics};
  if (runFinished_ && runState.Get()) runFinished_->RemoveListener(listener);
  runFinished_ = nullptr;
  if (!listen) return;
  if (const ICardGameplay* gameplay = Port<ICardGameplay>::Current())
    runFinished_ = gameplay->RunFinished(runState.Get());
  if (runFinished_) runFinished_->AddListener(listener);
}

void GameCardService::CreateNewSaveData() {
  BaseCardService::CreateNewSaveData();
  // Passing the current version makes OnSaveDataLoaded skip the upgrade, as a fresh save has no
  // older amounts to convert.
  OnSaveDataLoaded(ServiceSaveVersion());
}

std::optional<std::string> GameCardService::GetSaveData() {
  // Puts the present requirements into the save state, where HandleSaveUpgrade later reads them as
  // the old ones, so this has to precede the base call that produces the data. Without a game
  // dimension handler the requirements already stored are kept.
  const ICardAnalytics* analytics = Port<ICardAnalytics>::Current();
  if (analytics && analytics->HasGameDimensionHandler() && Settings())
    OverrideCardRequirements(Settings()->cardsNeeded);
  return BaseCardService::GetSaveData();
}

void GameCardService::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  BaseCardService::LoadSaveDataWrapper(loaded);
  if (!loaded || loaded->HasNoData()) return;  // the new save ran OnSaveDataLoaded already
  OnSaveDataLoaded(loaded->version);
}

std::unique_ptr<GameCardServiceSaveData> GameCardService::HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) {
  auto read = std::make_unique<GameCardServiceSaveData>();
  if (!loaded.data ||
      !ZK::Serialization::SerializationUtility::TryDeserializeFromBase64(*loaded.data, *read, false, nullptr)) {
    return nullptr;
  }
  return read;
}

// The order matters. Card amounts are converted before ranks are clamped, and unknown equipped ids
// are replaced before relays attach, so that these attach to the replacements. Relays come before
// the random draw because SetSelected moves them to the new card; hooking up afterwards would add
// them there a second time. Bags must be filled before the draw takes from them. The final raise
// carries CardType::Invalid instead of one kind.
void GameCardService::OnSaveDataLoaded(std::int32_t version) {
  if (version != ServiceSaveVersion()) HandleSaveUpgrade();
  for (ICosmeticCardCollection* collection : CosmeticCollections::Ranked()) collection->ClampStoredRanks(ServiceKey());
  EquipDefaultsForUnknownCards();
  HookUpRankEvents();
  InitializeCosmeticsMarbleBag();
  RandomizeCosmetics();
  EquippedCosmeticsChanged.Raise(CardType::Invalid);
}

void GameCardService::HandleSaveUpgrade() {
  const GameCardSettings* config = Settings();
  if (!State() || !config) return;
  // A copy, so the collections see the same old requirements even if the saved list changes during
  // the loop.
  const std::vector<std::uint32_t> stored = State()->previousKnownCardRequirement;
  for (ICosmeticCardCollection* collection : CosmeticCollections::Ranked()) {
    collection->AdjustCardAmount(config->cardsNeeded, stored);
  }
}

// A stored equipped id that names no card of its kind (content removed
// since, or a damaged save) would break every lookup of the equipped card;
// the kind's default is equipped instead.
void GameCardService::EquipDefaultsForUnknownCards() {
  for (const CardType type : COSMETIC_CARD_TYPES) {
    const CardID equipped = GetSelectedCardID(type);
    // A null rank event means that the card cannot be found. When the default cannot be found
    // either, as when its collection is not live, the stored id stays as it is.
    if (RankChangedEvent(type, equipped) || !RankChangedEvent(type, DefaultCard(type))) continue;
    ZK::DevLog::LogError(LOG_CATEGORY, "The equipped {0} card {1} is no card of the game; {2} is equipped instead",
                         CardSystem::CardTypeName(type), CardSystem::CardIDName(equipped),
                         CardSystem::CardIDName(DefaultCard(type)));
    // StoreSelected is used instead of SetSelected because relays and change events follow later
    // in OnSaveDataLoaded.
    StoreSelected(type, DefaultCard(type));
    SetSaveGameDirty();
  }
}

// ---- equip state ----

const GameCardServiceSaveData& GameCardService::Data() const {
  static const GameCardServiceSaveData defaults;
  return State() ? *State() : defaults;
}

void GameCardService::SetSelectedVehicleID(CardSystem::VehicleID value) {
  SetSelected(CardType::Vehicle, CardIDMath::ToCardID(value));
}
void GameCardService::SetSelectedColorID(CardSystem::VehicleColorID value) {
  SetSelected(CardType::VehicleColor, CardIDMath::ToCardID(value));
}
void GameCardService::SetSelectedLandingID(CardSystem::LandingEffectID value) {
  SetSelected(CardType::VehicleLanding, CardIDMath::ToCardID(value));
}
void GameCardService::SetSelectedDeathID(CardSystem::DeathEffectID value) {
  SetSelected(CardType::VehicleDeath, CardIDMath::ToCardID(value));
}
void GameCardService::SetSelectedTrailID(CardSystem::TrailEffectID value) {
  SetSelected(CardType::VehicleTrail, CardIDMath::ToCardID(value));
}

// The relay leaves the old card and joins the new one, so rank changes of a card no longer
// equipped are not passed on. Equipping the same id again returns early: nothing is marked dirty
// and no event is raised. A card that cannot be found gets no relay.
void GameCardService::SetSelected(CardType type, CardID id) {
  const CardID current = GetSelectedCardID(type);
  if (id == current) return;
  if (ZK::EventAction* old = RankChangedEvent(type, current)) old->RemoveListener(Relay(type));
  StoreSelected(type, id);
  SetSaveGameDirty();
  if (ZK::EventAction* now = RankChangedEvent(type, id)) now->AddListener(Relay(type));
  RaiseChanged(type);
}

// Turns the card id back into the kind id that the save holds: death card 31004 is stored as 31004
// - 31000 = 4. Without a save it returns before looking at the type, so a type that is not
// cosmetic throws only when there is one.
void GameCardService::StoreSelected(CardType type, CardID id) {
  if (!State()) return;
  GameCardServiceSaveData& data = *State();
  switch (type) {
    case CardType::Vehicle:
      data.vehicleID = CardIDMath::ToVehicleID(id);
      return;
    case CardType::VehicleColor:
      data.colorID = CardIDMath::ToVehicleColorID(id);
      return;
    case CardType::VehicleTrail:
      data.trailID = CardIDMath::ToTrailID(id);
      return;
    case CardType::VehicleDeath:
      data.deathID = CardIDMath::ToDeathID(id);
      return;
    case CardType::VehicleLanding:
      data.landingID = CardIDMath::ToLandingID(id);
      return;
    default:
      ThrowNotCosmetic(type);
  }
}

// This getter and the four after it give null when the collection is not live or does not hold the
// equipped id, so callers have to test the result.
VehicleCard* GameCardService::SelectedVehicleCard() const {
  return CardIn<VehicleCardCollection>(CardIDMath::ToCardID(SelectedVehicleID()));
}
VehicleColorCard* GameCardService::SelectedColorCard() const {
  return CardIn<VehicleColorCardCollection>(CardIDMath::ToCardID(SelectedColorID()));
}
VehicleLandingCard* GameCardService::SelectedLandingCard() const {
  return CardIn<VehicleLandingCardCollection>(CardIDMath::ToCardID(SelectedLandingID()));
}
VehicleDeathCard* GameCardService::SelectedDeathCard() const {
  return CardIn<VehicleDeathCardCollection>(CardIDMath::ToCardID(SelectedDeathID()));
}
VehicleTrailCard* GameCardService::SelectedTrailCard() const {
  return CardIn<VehicleTrailCardCollection>(CardIDMath::ToCardID(SelectedTrailID()));
}

std::vector<CardID> GameCardService::EquippedCards() const {
  return {GetSelectedCardID(CardType::Vehicle), GetSelectedCardID(CardType::VehicleColor),
          GetSelectedCardID(CardType::VehicleTrail), GetSelectedCardID(CardType::VehicleLanding),
          GetSelectedCardID(CardType::VehicleDeath)};
}

CardID GameCardService::GetSelectedCardID(CardType type) const {
  switch (type) {
    case CardType::Vehicle:
      return CardIDMath::ToCardID(SelectedVehicleID());
    case CardType::VehicleColor:
      return CardIDMath::ToCardID(SelectedColorID());
    case CardType::VehicleTrail:
      return CardIDMath::ToCardID(SelectedTrailID());
    case CardType::VehicleDeath:
      return CardIDMath::ToCardID(SelectedDeathID());
    case CardType::VehicleLanding:
      return CardIDMath::ToCardID(SelectedLandingID());
    default:
      ThrowNotCosmetic(type);
  }
}

void GameCardService::SetSelectedCardID(CardType type, CardID id) {
  switch (type) {
    case CardType::Vehicle:
      return SetSelectedVehicleID(CardIDMath::ToVehicleID(id));
    case CardType::VehicleColor:
      return SetSelectedColorID(CardIDMath::ToVehicleColorID(id));
    case CardType::VehicleTrail:
      return SetSelectedTrailID(CardIDMath::ToTrailID(id));
    case CardType::VehicleDeath:
      return SetSelectedDeathID(CardIDMath::ToDeathID(id));
    case CardType::VehicleLanding:
      return SetSelectedLandingID(CardIDMath::ToLandingID(id));
    default:
      ThrowNotCosmetic(type);
  }
}

// Raises the events without any change of selection, unlike SetSelected, which does so only for a
// new id.
void GameCardService::SendCardChanged(CardType type) { RaiseChanged(type); }

void GameCardService::RaiseChanged(CardType type) {
  ChangedEvent(type).Raise();
  EquippedCosmeticsChanged.Raise(type);
}

ZK::EventAction& GameCardService::ChangedEvent(CardType type) {
  switch (type) {
    case CardType::Vehicle:
      return onVehicleChanged;
    case CardType::VehicleColor:
      return onColorChanged;
    case CardType::VehicleTrail:
      return onTrailEffectChanged;
    case CardType::VehicleDeath:
      return onDeathEffectChanged;
    case CardType::VehicleLanding:
      return onLandingEffectChanged;
    default:
      ThrowNotCosmetic(type);
  }
}

// A Notify is built from an object and a method, so the kind is carried by the choice of method.
// The same kind gives the same pair, which lets SetSelected remove what HookUpRankEvents or an
// earlier SetSelected added.
ZK::EventAction::Notify GameCardService::Relay(CardType type) {
  switch (type) {
    case CardType::Vehicle:
      return {this, &GameCardService::RelayVehicle};
    case CardType::VehicleColor:
      return {this, &GameCardService::RelayColor};
    case CardType::VehicleTrail:
      return {this, &GameCardService::RelayTrail};
    case CardType::VehicleDeath:
      return {this, &GameCardService::RelayDeath};
    case CardType::VehicleLanding:
      return {this, &GameCardService::RelayLanding};
    default:
      ThrowNotCosmetic(type);
  }
}

// Serves as an existence test too: null means that the collection is not live or holds no card of
// that id.
ZK::EventAction* GameCardService::RankChangedEvent(CardType type, CardID id) const {
  auto of = [](auto* card) -> ZK::EventAction* { return card ? &card->onRankChanged : nullptr; };
  switch (type) {
    case CardType::Vehicle:
      return of(CardIn<VehicleCardCollection>(id));
    case CardType::VehicleColor:
      return of(CardIn<VehicleColorCardCollection>(id));
    case CardType::VehicleTrail:
      return of(CardIn<VehicleTrailCardCollection>(id));
    case CardType::VehicleDeath:
      return of(CardIn<VehicleDeathCardCollection>(id));
    case CardType::VehicleLanding:
      return of(CardIn<VehicleLandingCardCollection>(id));
    default:
      ThrowNotCosmetic(type);
  }
}

void GameCardService::HookUpRankEvents() {
  for (const CardType type : {CardType::Vehicle, CardType::VehicleColor, CardType::VehicleLanding,
                              CardType::VehicleDeath, CardType::VehicleTrail}) {
    if (ZK::EventAction* rankChanged = RankChangedEvent(type, GetSelectedCardID(type))) {
      rankChanged->AddListener(Relay(type));
    }
  }
}

// ---- random-equip mode ----

bool GameCardService::IsCardTypeRandom(CardType type) const {
  const std::vector<CardType>& randoms = Data().randoms;
  return std::find(randoms.begin(), randoms.end(), type) != randoms.end();
}

void GameCardService::SetCardTypeRandom(CardType type, bool isRandom) {
  // Leaving when the mode already matches keeps a kind from being listed twice. The equipped card
  // stays as it is until the next RandomizeCosmetic call.
  if (!State() || IsCardTypeRandom(type) == isRandom) return;
  std::vector<CardType>& randoms = State()->randoms;
  if (isRandom) {
    randoms.push_back(type);
  } else {
    randoms.erase(std::remove(randoms.begin(), randoms.end(), type), randoms.end());
  }
  SetSaveGameDirty();
}

std::vector<CardID> GameCardService::GetAllUsableCards(CardType type) const {
  // A card counts as owned when it has save data. A missing registry or an unregistered type gives
  // an empty list.
  std::vector<CardID> ids;
  CardSystem::ICardCollection* collection = nullptr;
  if (!Registry() || !Registry()->TryGetValue(type, collection)) return ids;
  for (CardSystem::ICard* card :
       collection->SelectBaseCards([](const CardSystem::ICard& c) { return c.HasSaveData(); })) {
    ids.push_back(card->ID());
  }
  return ids;
}

// The owned cards of the type without one, ordered by a random key drawn once
// per card: a shuffle.
std::vector<CardID> GameCardService::ShuffledUsableCards(CardType type, CardID without) const {
  // Keys are drawn before sorting because a comparator that drew fresh random numbers would
  // contradict itself, which std::stable_sort does not allow. Keys 0.7, 0.2 and 0.5 for cards A, B
  // and C give the order B, C, A; equal keys keep the collection's order.
  std::vector<std::pair<float, CardID>> keyed;
  for (const CardID id : GetAllUsableCards(type)) {
    if (id != without) keyed.emplace_back(engine::Random::value(), id);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CardID> bag;
  bag.reserve(keyed.size());
  for (const auto& entry : keyed) bag.push_back(entry.second);
  return bag;
}

void GameCardService::InitializeCosmeticsMarbleBag() {
  cosmeticsMarbleBag.clear();
  for (const CardType type : COSMETIC_CARD_TYPES) {
    // The equipped card is left out, so the first draw brings a different one.
    cosmeticsMarbleBag[type] = ShuffledUsableCards(type, GetSelectedCardID(type));
  }
}

void GameCardService::RandomizeCosmetic(CardType type) {
  if (!IsCardTypeRandom(type)) return;
  // Cards are taken from the front until the bag is empty, so each card in it comes up once before
  // a repeat. With A, B and C owned and A equipped, the bag may be C, B: two calls equip C and
  // then B, and the refill shuffles A and C.
  std::vector<CardID>& bag = cosmeticsMarbleBag[type];
  CardID picked = CardID::Invalid;
  if (!bag.empty()) {
    picked = bag.front();
    bag.erase(bag.begin());
    SetSelectedCardID(type, picked);
  }
  // Runs even when no card was drawn or the drawn one was already equipped, cases in which
  // SetSelected raises nothing.
  SendCardChanged(type);
  // The refill leaves out the card just picked, so it cannot come twice in a row. When the bag was
  // empty from the start, picked is still Invalid, and a player with a single card gets a bag
  // holding that card. Cards gained in between join here.
  if (bag.empty()) bag = ShuffledUsableCards(type, picked);
}

void GameCardService::RandomizeCosmetics() {
  for (const CardType type : COSMETIC_CARD_TYPES) RandomizeCosmetic(type);
}

// ---- queries ----

bool GameCardService::IsAnyCardNotMaxedOut() const {
  // Locked cards do not count, so the answer is false when nothing is unlocked as well as when the
  // unlocked cards are all maxed out.
  for (CardSystem::ICardCollection* collection : CosmeticCollections::Cards()) {
    if (!collection->SelectBaseCards([](const CardSystem::ICard& c) { return !c.IsLocked() && !c.IsMaxedOut(); })
             .empty()) {
      return true;
    }
  }
  return false;
}

bool GameCardService::IsFirstRarityUnlock(CardSystem::CardRarity rarity) const {
  // Counts unlocked cards of this rarity or higher. One match still passes, so the question may be
  // asked after the unlock has been recorded; the second match settles it and ends the search. No
  // match gives true too.
  std::size_t count = 0;
  for (CardSystem::ICardCollection* collection : CosmeticCollections::Cards()) {
    count +=
        collection
            ->SelectBaseCards([rarity](const CardSystem::ICard& c) { return !c.IsLocked() && c.Rarity() >= rarity; })
            .size();
    if (count >= 2) return false;
  }
  return true;
}

bool GameCardService::IsAllItemsUnlocked() const {
  // With no collection live the loop does not run and the answer is true.
  for (ICosmeticCardCollection* collection : CosmeticCollections::Ranked()) {
    if (!collection->IsAllCardsInCollectionUnlocked()) return false;
  }
  return true;
}

bool GameCardService::IsAllItemAtLeastWithRarity(CardSystem::CardRarity rarity) const {
  for (ICosmeticCardCollection* collection : CosmeticCollections::Ranked()) {
    if (!collection->IsAllCardsInCollectionOfAtLeastRarity(rarity)) return false;
  }
  return true;
}

ICardRunsTracker* GameCardService::RunsTracker() const {
  const ICardGameplay* gameplay = Port<ICardGameplay>::Current();
  return gameplay ? gameplay->RunsTracker(runState.Get()) : nullptr;
}

// ---- card selection ----

std::vector<CardSystem::ICard*> GameCardService::SelectBaseCards(const CardSystem::CardPredicate& predicate) const {
  std::vector<CardSystem::ICard*> selected;
  const CardSystem::MetaCardCollection* meta = Registry();
  if (!meta) return selected;
  // Walks the whole registry, so booster and currency cards can be in the result when their
  // collections are registered, unlike in the queries built on CosmeticCollections.
  for (const auto& [type, collection] : *meta) {
    for (CardSystem::ICard* card : collection->SelectBaseCards(predicate)) selected.push_back(card);
  }
  return selected;
}

std::vector<CardSystem::ICard*> GameCardService::SelectBaseCards(const std::vector<CardType>& allowedTypes,
                                                                 const CardSystem::CardPredicate& predicate) const {
  std::vector<CardSystem::ICard*> selected;
  const CardSystem::MetaCardCollection* meta = Registry();
  if (!meta) return selected;
  // The result follows the order of allowedTypes; a type listed twice adds its cards twice, and a
  // type without a collection is passed over.
  for (const CardType type : allowedTypes) {
    CardSystem::ICardCollection* collection = nullptr;
    if (!meta->TryGetValue(type, collection)) continue;
    for (CardSystem::ICard* card : collection->SelectBaseCards(predicate)) selected.push_back(card);
  }
  return selected;
}

void GameCardService::OverrideCardRequirements(const std::vector<std::uint32_t>& cards) {
  // Does nothing without a save. GetSaveData comes through here just before the base class
  // produces the data.
  if (State()) State()->previousKnownCardRequirement = cards;
}

std::vector<std::uint32_t> GameCardService::GetOldCardRequirements() const {
  return Data().previousKnownCardRequirement;
}

}  // namespace flipride
