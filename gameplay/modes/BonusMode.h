#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/PersistentRoutine.h"
#include "gameplay/scoring/BasePickup.h"
#include "gameplay/scoring/ScoreManager.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace flipride {

class BonusModeExit;
class BonusModeSettings;
class BasePickup;
class Player;
class SceneSwitcher;
class ScoreManager;

// The bonus ride: a timed run in which every point of score becomes
// currency. The bonus letters held are used up at the first acceleration;
// the bike scales in out of a portal, rides for `bonusRunDuration` seconds
// of the run timer, then the world slows to a stop, a portal opens at the
// bike, the gems around it are pulled in, the bike scales out into the
// portal and the run is won. A crash revives at once, free. The collected
// soft and hard currency are the rewards of a won ride.
class BonusMode : public BaseMode {
 public:
  static constexpr const char* UNIQUE_NAME = "Bonus";
  static constexpr const char* CATEGORY = "BonusMode";
  // The placement under which the ride spends the letters.
  static constexpr const char* LETTER_PLACEMENT = "Unknown";
  // The menu flies bonus-ride rewards to their own place.
  static constexpr std::int32_t BONUS_RIDE_REWARD_TYPE = 2;

  // One gem being pulled to the bike.
  struct CurrencyAttraction {
    engine::Ref<BasePickup> coin;
    float pullTime = 0.0f;
    float rotationalSpeed = 0.0f;
    float distanceToTravel = 0.0f;

    // None once the coin is gone.
    engine::Transform* CoinTransform() const;
    bool IsVisible() const;
  };

  std::vector<engine::Collider2D*> currencyGetResults;
  // The portal while it stands: set before the ride to use that one,
  // otherwise made at the bike from the settings' template whenever the
  // ride shows it.
  engine::Ref<BonusModeExit> portal;

  BonusMode();
  ~BonusMode() override;
  BonusMode(const BonusMode&) = delete;
  BonusMode& operator=(const BonusMode&) = delete;

  RunMode GetRunMode() const override { return RunMode::Bonus; }
  std::string UniqueName() const override { return UNIQUE_NAME; }
  bool SpawnsSoftCurrency() const override { return false; }
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override;
  FlowDirectorConfig* GetFlowDirectorConfig() const override;
  const IModeSettings* Settings() const override;
  BaseChunkProcess* ChunkProcess() const override;
  bool AreFtueChunksAllowed() const override { return false; }

  void Initialize(RunState& runState) override;
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  // None unless the ride was won: its soft, then its hard currency.
  std::shared_ptr<RewardSet> GetRewards(RunState& runState) override;

  bool IsRiding() const { return updateRoutine_.IsRunning(); }
  // The settings root's bonus settings; null without them.
  static BonusModeSettings* BonusSettings();
  // The bonus button's start of a ride.
  static void Play(SceneSwitcher& switcher);

 private:
  void ConsumeLetters();
  void StopListeningToAccelerate();
  void OnScoreAdded(std::int32_t points);
  void ListenToScore();
  void StopListeningToScore();
  Player* Bike() const;
  bool IsBikeDefeated() const;
  bool RideTimeIsOver();
  void SetTimeScale(float scale) const;
  float NormalTimeScale() const;
  void SetTouch(bool enabled) const;
  // The settings root's, else default values (with an error line once).
  const BonusModeSettings& Config();

  engine::Routine Ride();
  engine::Routine EntryAnimation();
  engine::Routine EndingAnimation();
  engine::Routine WaitForRevive();
  engine::Routine WaitForTransition();
  engine::Routine SlowDown();
  engine::Routine PullInGems();
  void ShowPortal();
  BonusModeExit* MakePortal();
  engine::Routine ClosePortal();
  std::vector<CurrencyAttraction> FindGems(engine::Vector3 target, float& longestPull);
  static void Attract(CurrencyAttraction& gem, engine::Vector3 target, float t, float longest, float dt,
                      const BonusModeSettings& settings);
  static void Collect(CurrencyAttraction& gem);

  PersistentRoutine updateRoutine_;
  RunState* runState_ = nullptr;
  bool listeningToAccelerate_ = false;
  // The score manager whose additions are heard, while they are.
  engine::Ref<ScoreManager> scoreSource_;
  std::unique_ptr<BonusModeSettings> defaults_;
};

}  // namespace flipride
