/*
 * Carries a box from the inbox to the player's cards. Opening rolls an entry into the single
 * pending result but leaves the entry queued; claiming then removes it, counts the box, clears the
 * result and hands out the selected cards. A pending result blocks further openings, so each one
 * has to be claimed or cleared before the next. Boxes that fail to roll are taken out of the
 * inbox, which is how OpenNext gets past them. The queue, counters and pending result all live in
 * the saved state, and most methods do nothing or return an empty value until it exists.
 */
#include "economy/lootboxes/LootboxService.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <set>

#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/drops/UnboxingHelper.h"

namespace ZK::LootBoxing {

namespace {

// A static table gives GetDropTable something to return by reference when there are no settings.
const RarityDropRate& NoTable() {
  static const RarityDropRate none;
  return none;
}

}  // namespace

void LootboxService::Initialize() {
  // The lookups are built before the base initialises, so boxes and droppers can already be found
  // by id from there on.
  if (LootboxCollection* boxes = lootboxes.Get()) boxes->Initialize();
  if (DropTypeCollection* droppers = dropTypes.Get()) droppers->Initialize();
  Base::Initialize();
}

// ---- queue and state ----

const LootboxRewardMetaData* LootboxService::AddToQueue(const Lootbox* box, const std::string& placement) {
  if (!box || !state) return nullptr;
  const LootboxRewardMetaData& entry = state->AddToQueue(*box, placement);
  MarkSaveDirty();
  // The pointer refers to an element inside the inbox, so adding or removing entries can
  // invalidate it. Use it at once or copy the entry.
  return &entry;
}

const LootboxRewardMetaData* LootboxService::AddToQueue(const LootboxID& id, const std::string& placement) {
  const Lootbox* box = Find(id);
  if (!box) {
    DevLog::LogError(LOG_CATEGORY, "No lootbox {0} to queue from {1}", id.UniqueName(), placement);
    return nullptr;
  }
  return AddToQueue(box, placement);
}

std::int32_t LootboxService::LootboxQueueCount() const {
  return state ? static_cast<std::int32_t>(state->inbox.size()) : 0;
}

bool LootboxService::HasLootboxToOpen() const { return state && state->HasLootboxToOpen(); }

std::int32_t LootboxService::TotalBoxesOpened() const {
  if (!state) return 0;
  std::int32_t total = 0;
  for (const auto& [type, count] : state->boxesOpened) total += count;
  return total;
}

std::int32_t LootboxService::GetBoxTypeCount(LootboxType type) const {
  if (!state) return 0;
  const std::int32_t* count = state->boxesOpened.Find(type);
  return count ? *count : 0;
}

std::vector<LootboxRewardMetaData> LootboxService::Inbox() const {
  return state ? state->inbox : std::vector<LootboxRewardMetaData>{};
}

const LootBoxResult* LootboxService::OpeningResult() const {
  return state && state->openingResult ? &*state->openingResult : nullptr;
}

void LootboxService::SetOpeningResult(std::optional<LootBoxResult> result) {
  if (!state) return;
  // An empty optional clears the pending result; the save is marked dirty in both cases.
  state->openingResult = std::move(result);
  MarkSaveDirty();
}

Lootbox* LootboxService::Find(const LootboxID& id) {
  LootboxCollection* collection = LootboxCollection::Instance();
  return collection ? collection->Find(id) : nullptr;
}

Lootbox* LootboxService::Find(const std::string& id) { return Find(LootboxID(id)); }

std::vector<LootboxID> LootboxService::LootboxIDs() {
  LootboxCollection* collection = LootboxCollection::Instance();
  return collection ? collection->Keys() : std::vector<LootboxID>{};
}

bool LootboxService::HasDuplicateNames() const {
  const LootboxCollection* collection = lootboxes.Get();
  if (!collection || !collection->assets) return false;
  std::set<std::string> seen;
  for (const auto& box : *collection->assets) {
    // insert returns false in `second` when the name is already in the set. Null entries are
    // skipped.
    if (box && !seen.insert(box->UniqueID().UniqueName()).second) return true;
  }
  return false;
}

void LootboxService::MarkCorruptedBox(const Lootbox* box) {
  if (state) state->RemoveCorruptedBoxFromQueue(box);
}

// ---- opening ----

const LootBoxResult* LootboxService::Open(const LootboxRewardMetaData* entry) {
  if (OpeningResult()) {
    DevLog::LogError(LOG_CATEGORY, "Can't Open: handle existing OpeningResult first.");
    return nullptr;
  }
  if (!entry || !state || !Settings()) return nullptr;
  // The entry often lives in the inbox, and a failed roll removes it from there while its name is
  // still needed, so Roll works on a copy.
  return Roll(LootboxRewardMetaData(*entry));
}

// A box that cannot be rolled (no definition, or a recipe the droppers
// reject) is set aside as broken, so the boxes queued behind it still open.
const LootBoxResult* LootboxService::Roll(const LootboxRewardMetaData& entry) {
  UnboxingHelper helper(*Settings(), entry, RandomSource());
  // Both failure paths set the box aside in the state, which OpenNext relies on to move forward.
  if (!helper.HasLootbox()) {
    state->RemoveInvalidNameFromQueue(entry.lootboxName);
    return nullptr;
  }
  try {
    helper.Roll(ClaimSelection::ALL);
  } catch (const std::exception& e) {
    DevLog::LogError(LOG_CATEGORY, "Could not open {0}: {1}", entry.lootboxName, e.what());
    MarkCorruptedBox(Find(entry.lootboxName));
    return nullptr;
  }
  // The result is copied out of the helper, which is destroyed on return. The returned pointer
  // refers to the copy in the state and holds until that result is replaced or claimed.
  SetOpeningResult(helper.Result());
  return OpeningResult();
}

const LootBoxResult* LootboxService::OpenNext() {
  while (true) {
    // With an empty inbox, Open(nullptr) still logs a result that is waiting to be handled.
    if (!state || state->inbox.empty()) return Open(nullptr);
    const std::size_t queued = state->inbox.size();
    if (const LootBoxResult* result = Open(&state->inbox.front())) return result;
    // Another try makes sense after a failed entry has left the queue. With a broken box ahead of
    // a good one, the first pass removes the broken one and the second opens the good one. An
    // unchanged size would repeat the same attempt forever, so it ends the loop.
    if (OpeningResult() || state->inbox.size() == queued) return nullptr;
  }
}

const LootBoxResult* LootboxService::OpenLatest() {
  return Open(state && !state->inbox.empty() ? &state->inbox.back() : nullptr);
}

void LootboxService::Reroll(ClaimSelection selection) {
  if (!state || !state->openingResult || !Settings()) {
    DevLog::LogError(LOG_CATEGORY, "Nothing to reroll");
    return;
  }
  try {
    // The helper works on the pending result itself, not on a copy. Unlike in Open, an exception
    // here is logged without setting the box aside.
    UnboxingHelper(*Settings(), *state->openingResult, RandomSource()).Roll(selection);
  } catch (const std::exception& e) {
    DevLog::LogError(LOG_CATEGORY, "Could not reroll {0}: {1}", state->openingResult->context.lootboxName, e.what());
  }
}

const RarityDropRate& LootboxService::GetDropTable(LootboxType boxType) const {
  const LootboxSettings* configured = Settings();
  // The counters go up on claiming, so a box is rolled and rerolled with the counts from before
  // it: the first box of a type sees 0.
  return configured ? configured->GetDroptable(GetBoxTypeCount(boxType), TotalBoxesOpened()) : NoTable();
}

// ---- claiming ----

bool LootboxService::Claim(ClaimSelection selection) {
  if (!state || !state->openingResult) {
    DevLog::LogError(LOG_CATEGORY, "Nothing to claim");
    return false;
  }
  LootBoxResult& pending = *state->openingResult;
  const std::string source = pending.context.origin;
  // Validation runs before the copy is taken, so the cards added are the replaced ones.
  if (Settings()) pending.ValidateLootboxResult(*Settings());
  // Returning here leaves the queue and the pending result in place, so the claim can be repeated
  // with another selection.
  if (HasUnknownSelection(selection)) return false;
  // `pending` refers into the state and is destroyed when the result is cleared, hence the copy.
  // The box is consumed before cards are added, so code reached from there or from the event finds
  // no pending result.
  const LootBoxResult claimed = pending;
  Consume(claimed.context);
  SetOpeningResult(std::nullopt);
  AddCards(claimed, selection, source);
  OnLootboxOpened.Raise();
  return true;
}

bool LootboxService::Claim() {
  if (!HasWatchedAdForMore) {
    return Claim(IsPremiumActive() ? ClaimSelection::Normal | ClaimSelection::Premium : ClaimSelection::Normal);
  }
  // Lowering the flag first makes it count for one claim. Without premium, a watched ad gives
  // Normal and Ads.
  HasWatchedAdForMore = false;
  return Claim(IsPremiumActive() ? ClaimSelection::ALL : ClaimSelection::Normal | ClaimSelection::Ads);
}

void LootboxService::Consume(const LootboxRewardMetaData& context) {
  auto& inbox = state->inbox;
  // One entry leaves per claim, the oldest of that name: with A, B, A queued, claiming A leaves B,
  // A. The box is counted even if no entry matches.
  const auto it = std::find_if(inbox.begin(), inbox.end(), [&context](const LootboxRewardMetaData& e) {
    return e.lootboxName == context.lootboxName;
  });
  if (it != inbox.end()) inbox.erase(it);
  ++state->boxesOpened[context.boxType];
  state->SetDirty();
}

void LootboxService::AddCards(const LootBoxResult& result, ClaimSelection selection, const std::string& source) {
  const std::pair<ClaimSelection, const std::vector<DropResult>*> kinds[] = {
      {ClaimSelection::Normal, &result.resultRegular},
      {ClaimSelection::Premium, &result.resultPremium},
      {ClaimSelection::Ads, &result.resultAds}};
  for (const auto& [flag, list] : kinds) {
    // Kinds left out are lost, since Claim has already cleared the result.
    if (!HasSelection(selection, flag)) continue;
    for (const DropResult& entry : *list) HandleDropResult(entry, source);
  }
}

// A card the card service cannot give is reported and skipped, so the
// cards after it in the result are still added.
void LootboxService::HandleDropResult(const DropResult& entry, const std::string& source) {
  CardSystem::ICard* card = nullptr;
  // The try covers the lookup alone; an exception from Add reaches the caller.
  try {
    card = &CardSystem::CardIDMath::GetCard(entry.id);
  } catch (const std::exception&) {
    DevLog::LogError(LOG_CATEGORY, "Card {0} could not be found", CardSystem::CardIDName(entry.id));
    return;
  }
  card->Add(entry.count, source);
}

// ---- game service ----

GameLootboxService::~GameLootboxService() {
  // The check keeps a service that is destroyed late from clearing the pointer of a newer one.
  if (instance_ == this) instance_ = nullptr;
}

void GameLootboxService::Initialize() {
  LootboxService::Initialize();
  // Set last, so Instance() starts returning this service once its lookups are built.
  instance_ = this;
}

const GameLootboxService::LootboxArt* GameLootboxService::ArtFor(LootboxType type) const {
  for (const LootboxArt& art : lootboxArt) {
    // The first match wins if a type is configured twice.
    if (art.type == type) return &art;
  }
  return nullptr;
}

}  // namespace ZK::LootBoxing
