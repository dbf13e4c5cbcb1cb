// libFuzzer target on the game's own save records: each input is one stored
// record handed to a real handler's load, as the save manager hands it at a
// start, then written back. A record must give state (read or fresh), never
// a crash, a hang or undefined behaviour. Built and run by scripts/fuzz.sh.
//
// Input: byte 0 picks the handler, byte 1 the stored version (the handler's
// own, one older, one newer), the rest is the record's data text.
// With FUZZ_SEEDS=DIR set, the target writes each handler's fresh record
// into DIR at start-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/save/ISaveDataHandler.h"
#include "core/save/SaveDataWrapper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardTracks.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/BonusModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "progression/achievements/AchievementSaveData.h"
#include "progression/challenges/ChallengesSavedData.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/TicketCurrencySaveHandler.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "progression/tracks/RVRewardTrackSaveHandler.h"
#include "services/announcements/AnnouncementSaveHandler.h"
#include "services/crosspromo/CrossPromoState.h"
#include "services/review/RateUsSavedData.h"

namespace {

using ZK::SaveSystem::ISaveDataHandler;
using ZK::SaveSystem::SaveDataWrapper;
using Factory = std::function<std::unique_ptr<ISaveDataHandler>()>;

template <class T>
Factory Make() {
  return [] { return std::unique_ptr<ISaveDataHandler>(std::make_unique<T>()); };
}

const std::vector<Factory>& Handlers() {
  static const std::vector<Factory> handlers = {
      Make<flipride::CurrencyService>(),
      Make<ZK::LootBoxing::LootboxService>(),
      Make<flipride::LevelService>(),
      Make<flipride::RewardTracks>(),
      Make<flipride::WorldSavedData>(),
      Make<flipride::BonusModeSaveDataHandler>(),
      Make<flipride::EndlessModeSaveDataHandler>(),
      Make<flipride::RunsTracker>(),
      Make<flipride::AchievementsSavedData>(),
      Make<flipride::ChallengesSavedData>(),
      Make<flipride::DailyLootboxSaveHandler>(),
      Make<flipride::GameEventManager>(),
      Make<flipride::TicketCurrencySaveHandler>(),
      Make<flipride::PlayerRankSavedData>(),
      Make<flipride::RVRewardTrackSaveHandler>(),
      Make<flipride::AnnouncementSaveHandler>(),
      Make<flipride::CrossPromoState>(),
      Make<flipride::RateUsSavedData>(),
  };
  return handlers;
}

// A record as a save would hold it: the fresh state, marked changed.
void WriteSeeds(const std::string& dir) {
  for (std::size_t i = 0; i < Handlers().size(); ++i) {
    auto handler = Handlers()[i]();
    handler->CreateNewSaveData();
    handler->SetIsDirtySaveData(true);
    const std::string data = handler->GetSaveData().value_or("");
    std::vector<std::uint8_t> bytes{0};
    bytes.insert(bytes.end(), data.begin(), data.end());
    fuzz::WriteSeed(dir, handler->SaveDataKey(), static_cast<std::uint8_t>(i), bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start(WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto handler = Handlers()[data[0] % Handlers().size()]();
  const std::int32_t version = handler->SaveDataVersion() + (data[1] % 3) - 1;
  try {
    handler->LoadSaveDataWrapper(SaveDataWrapper(std::string(data + 2, data + size), version));
  } catch (const ZK::VersionMismatchException&) {
    // The reward tracks' documented refusal of another version.
    return 0;
  }
  handler->SetIsDirtySaveData(true);
  (void)handler->GetSaveData();
  return 0;
}
