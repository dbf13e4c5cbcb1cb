#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "core/lifecycle/BaseMarmoService.h"
#include "economy/drops/BaseDropper.h"
#include "economy/lootboxes/Lootbox.h"
#include "economy/lootboxes/LootboxSettings.h"
#include "economy/lootboxes/LootboxState.h"
#include "engine/math/Random.h"
#include "engine/object/Ref.h"

namespace ZK::LootBoxing {

// The lootboxes of the game, saved under "Lootboxes". Boxes won anywhere are
// queued in the inbox (AddToQueue, or Lootbox::AwardToPlayer); the menu
// opens them one at a time: OpenNext rolls the first queued box into the
// pending result (saved, so an interrupted opening shows the same cards
// after a restart); Claim removes the box from the queue, counts it and
// adds the selected parts of the result to the card collections.
//
// Other features use: AddToQueue(id, placement), HasLootboxToOpen,
// OpenNext, OpeningResult, Claim(selection), TotalBoxesOpened,
// GetBoxTypeCount and OnLootboxOpened.
//
// Every roll draws from RandomSource(): the engine's shared source unless a
// test or tool installed its own seeded one.
class LootboxService : public BaseMarmoService<LootboxState, LootboxSettings, LootboxService> {
  using Base = BaseMarmoService<LootboxState, LootboxSettings, LootboxService>;

 public:
  static constexpr const char* SERVICE_KEY = "Lootboxes";
  static constexpr const char* LOG_CATEGORY = "Lootboxes";

  // Part of the service so the boxes and droppers are in the build; their
  // lookups are built when the service initialises.
  engine::Ref<LootboxCollection> lootboxes;
  engine::Ref<DropTypeCollection> dropTypes;
  // Raised after every claim.
  EventAction OnLootboxOpened;
  // The rewarded-video extra was watched for the pending result; not saved.
  bool HasWatchedAdForMore = false;

  template <class V>
  void Fields(V& v) {
    Base::Fields(v);
    v("lootboxes", lootboxes);
    v("dropTypes", dropTypes);
  }

  std::string ServiceKey() const override { return SERVICE_KEY; }
  void Initialize() override;

  // ---- random source ----
  void SetRandomSource(engine::IRandomSource* source) { random_ = source; }
  engine::IRandomSource& RandomSource() const { return random_ ? *random_ : engine::Random::source(); }

  // ---- queue and state ----
  // Appends the box with the placement as its origin; null for no box (or
  // no state yet). The entry lives in the inbox.
  const LootboxRewardMetaData* AddToQueue(const Lootbox* box, const std::string& placement);
  // The box of the id; an unknown id is logged and queues nothing.
  const LootboxRewardMetaData* AddToQueue(const LootboxID& id, const std::string& placement);
  std::int32_t LootboxQueueCount() const;
  bool HasLootboxToOpen() const;
  std::int32_t TotalBoxesOpened() const;
  std::int32_t GetBoxTypeCount(LootboxType type) const;
  // The inbox, oldest first; empty without state.
  std::vector<LootboxRewardMetaData> Inbox() const;
  // The pending result; null without one.
  const LootBoxResult* OpeningResult() const;
  void SetOpeningResult(std::optional<LootBoxResult> result);
  void MarkSaveDirty() { this->SetIsDirtySaveData(true); }

  static Lootbox* Find(const LootboxID& id);
  static Lootbox* Find(const std::string& id);
  static std::vector<LootboxID> LootboxIDs();
  bool HasDuplicateNames() const;
  static void UpdateNames() { LootboxCollection::RecreateLookup(); }
  // Sets every inbox entry of the box aside as broken.
  void MarkCorruptedBox(const Lootbox* box);

  // ---- opening and claiming ----
  // Rolls the entry into the pending result; none while a result is pending,
  // for no entry, or when the box cannot be rolled (then the entry is set
  // aside as broken and reported).
  const LootBoxResult* Open(const LootboxRewardMetaData* entry);
  // The first inbox entry that can be opened; broken ones ahead of it are
  // set aside.
  const LootBoxResult* OpenNext();
  const LootBoxResult* OpenLatest();
  void Reroll(ClaimSelection selection);
  bool Claim(ClaimSelection selection);
  bool Claim();
  const RarityDropRate& GetDropTable(LootboxType boxType) const;

  virtual bool IsPremiumActive() const { return false; }
  // Adds the entry's copies to its card.
  virtual void HandleDropResult(const DropResult& entry, const std::string& source);

 private:
  const LootBoxResult* Roll(const LootboxRewardMetaData& entry);
  void Consume(const LootboxRewardMetaData& context);
  void AddCards(const LootBoxResult& result, ClaimSelection selection, const std::string& source);

  engine::IRandomSource* random_ = nullptr;
};

// The game's lootbox service: the box art of the menu screens.
class GameLootboxService : public LootboxService {
 public:
  // The art per box type: the shop image and the small image.
  struct LootboxArt {
    LootboxType type = LootboxType::Reward;
    std::string sprite;
    std::string smallSprite;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("sprite", sprite);
      v("smallSprite", smallSprite);
    }
  };

  std::vector<LootboxArt> lootboxArt;

  ~GameLootboxService() override;

  template <class V>
  void Fields(V& v) {
    LootboxService::Fields(v);
    v("lootboxArt", lootboxArt);
  }

  static GameLootboxService* Instance() { return instance_; }
  void Initialize() override;
  // The art of the type; null when none is configured.
  const LootboxArt* ArtFor(LootboxType type) const;

 private:
  static inline GameLootboxService* instance_ = nullptr;
};

}  // namespace ZK::LootBoxing
