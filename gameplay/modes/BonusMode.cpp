/*
 * Runs a bonus ride as a chain of coroutines over the shared run state. Initialize hooks the
 * letter spending to the first acceleration, Begin hooks score to currency and starts Ride, and
 * Finished takes both hooks off before handing over the rewards. Ride awaits the entry, polls the
 * run timer once a frame, then awaits the ending, which finishes the run as a victory. Bike, clock
 * and settings are looked up again after waits through helpers that tolerate null, so a missing
 * one skips its step or falls back to a default.
 */
#include "gameplay/modes/BonusMode.h"

#include <algorithm>
#include <cmath>

#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "engine/loop/Time.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/boot/ScreensPorts.h"
#include "gameplay/modes/BonusModeExit.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ScreensPorts.h"
#include "gameplay/run/ports/TutorialsPorts.h"

namespace flipride {

namespace {

constexpr std::size_t kGemCapacity = 64;

// `point` turned about `pivot` in the plane by `degrees`, counter-clockwise.
engine::Vector3 TurnedAbout(engine::Vector3 point, engine::Vector3 pivot, float degrees) {
  // The pivot is moved to the origin, the offset rotated, and the pivot added back. For example
  // (3, 1) about (1, 1) by 90 degrees has the offset (2, 0), which becomes (0, 2) and gives (1,
  // 3). z passes through unchanged.
  const float radians = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const float x = point.x - pivot.x;
  const float y = point.y - pivot.y;
  return {pivot.x + x * c - y * s, pivot.y + x * s + y * c, point.z};
}

}  // namespace

// ---- attractions ----

engine::Transform* BonusMode::CurrencyAttraction::CoinTransform() const {
  BasePickup* pickup = coin.Get();
  return pickup ? pickup->transform() : nullptr;
}

bool BonusMode::CurrencyAttraction::IsVisible() const {
  const BasePickup* pickup = coin.Get();
  return pickup != nullptr && pickup->gameObject()->activeInHierarchy();
}

// ---- the mode ----

BonusMode::BonusMode() { currencyGetResults.reserve(kGemCapacity); }

// The routine and both listeners hold `this`, so they must be gone before the members are. If the
// mode is still listening for the acceleration, the run state has to be alive here, because it is
// reached through a raw pointer.
BonusMode::~BonusMode() {
  updateRoutine_.Stop();
  StopListeningToScore();
  StopListeningToAccelerate();
}

BonusModeSettings* BonusMode::BonusSettings() {
  ZK::SettingsContainer* root = ZK::SettingsContainer::Instance();
  return root ? ZK::SettingsContainer::Get<BonusModeSettings>(root->bonusSettings) : nullptr;
}

ChunkCollection* BonusMode::RoadChunks() const {
  const BonusModeSettings* settings = BonusSettings();
  return settings ? settings->BonusChunkCollection() : nullptr;
}

const ZK::Addressable<ChunkCollection>* BonusMode::BackgroundChunks() const {
  const BonusModeSettings* settings = BonusSettings();
  return settings ? settings->BonusBackgroundChunkCollection() : nullptr;
}

FlowDirectorConfig* BonusMode::GetFlowDirectorConfig() const {
  const BonusModeSettings* settings = BonusSettings();
  return settings ? settings->FlowDirectorConfig() : nullptr;
}

BaseChunkProcess* BonusMode::ChunkProcess() const {
  const BonusModeSettings* settings = BonusSettings();
  return settings ? settings->BonusChunkProcess() : nullptr;
}

const IModeSettings* BonusMode::Settings() const { return BonusSettings(); }

const BonusModeSettings& BonusMode::Config() {
  // Looked up on every call, so a settings root that appears later takes over from the defaults.
  // `defaults_` is built once and kept by the mode, which keeps the returned reference valid
  // between calls.
  if (const BonusModeSettings* settings = BonusSettings()) return *settings;
  if (!defaults_) {
    ZK::DevLog::LogError(CATEGORY, "No bonus settings; the ride uses the default values");
    defaults_ = std::make_unique<BonusModeSettings>();
  }
  return *defaults_;
}

void BonusMode::Initialize(RunState& runState) {
  runState_ = &runState;
  runState.playerFirstAccelerate.AddListener({this, &BonusMode::ConsumeLetters});
  listeningToAccelerate_ = true;
}

void BonusMode::Begin(RunState& runState) {
  runState_ = &runState;
  ListenToScore();
  updateRoutine_.Start(Ride());
}

void BonusMode::Finished(RunState& runState) {
  updateRoutine_.Stop();
  StopListeningToScore();
  StopListeningToAccelerate();
  runState.SetRewards(*this);
}

bool BonusMode::ResumeWithRevive(RunState& runState, engine::Asset* /*paymentHandler*/, std::function<void()> /*die*/,
                                 std::function<void()> revive) {
  const RunEndState* end = runState.RunEndState();
  // A cancelled run is the one case that is not resumed; neither callback is called for it.
  if (end && end->deathReason == DeathReason::RunCancel) return false;
  if (StatisticsTrackerState* stats = runState.StatTracker()) {
    stats->AddRevive(std::make_shared<ReviveQualificationData>(ReviveQualification::None, 0));
  }
  revive();
  // The time scale is set back because a crash may come in the middle of SlowDown; that routine,
  // if still running, sets its own scale again on its next frame.
  SetTimeScale(NormalTimeScale());
  // Death stopped the stopwatch; the ride's time runs on.
  if (flipride::RunTimer* timer = runState.RunTimer()) timer->ResumeIfStarted();
  return true;
}

std::shared_ptr<RewardSet> BonusMode::GetRewards(RunState& runState) {
  const RunEndState* end = runState.RunEndState();
  IRunRewardFactory* factory = Port<IRunRewardFactory>::Current();
  const StatisticsTrackerState* stats = runState.StatTracker();
  // Null stands for no rewards: the run has not ended, was not won, or the factory or the
  // statistics are missing. EndingAnimation is what ends a ride with EndState::Victory.
  if (!end || !end->IsVictorious() || !factory || !stats) return nullptr;
  RunReward soft{factory->CurrencyRewardID(CurrencyType::Soft), stats->SoftCurrency(), {}, BONUS_RIDE_REWARD_TYPE};
  RunReward hard{factory->CurrencyRewardID(CurrencyType::Hard), stats->HardCurrency(), {}, BONUS_RIDE_REWARD_TYPE};
  return factory->MakeRewardSet({soft, hard});
}

void BonusMode::Play(SceneSwitcher& switcher) { switcher.StartMode(std::make_shared<BonusMode>()); }

// ---- letters and score ----

void BonusMode::ConsumeLetters() {
  if (IBonusLetterSpending* wallet = Port<IBonusLetterSpending>::Current()) {
    wallet->SpendAllBonusLetters(LETTER_PLACEMENT);
  }
  if (ZK::Core* core = ZK::Core::Instance()) core->Save();
  // Unhooking here makes the spending happen once per Initialize, however often the player
  // accelerates afterwards.
  StopListeningToAccelerate();
}

void BonusMode::StopListeningToAccelerate() {
  // The flag makes this safe to repeat: ConsumeLetters, Finished and the destructor may each call
  // it, and after the first one `runState_` is no longer touched.
  if (!listeningToAccelerate_ || runState_ == nullptr) return;
  runState_->playerFirstAccelerate.RemoveListener({this, &BonusMode::ConsumeLetters});
  listeningToAccelerate_ = false;
}

void BonusMode::ListenToScore() {
  // Dropping any earlier subscription first keeps a second Begin from paying the same points
  // twice.
  StopListeningToScore();
  const GameManager* manager = GameManager::Instance();
  if (ScoreManager* score = manager ? manager->scoreManager.Get() : nullptr) {
    score->scoreAdded.AddListener(ZK::Callback<std::int32_t>{this, &BonusMode::OnScoreAdded});
    scoreSource_ = score;
  }
}

void BonusMode::StopListeningToScore() {
  if (ScoreManager* score = scoreSource_.Get()) {
    score->scoreAdded.RemoveListener(ZK::Callback<std::int32_t>{this, &BonusMode::OnScoreAdded});
  }
  scoreSource_ = nullptr;
}

void BonusMode::OnScoreAdded(std::int32_t points) {
  const BonusModeSettings& config = Config();
  if (PickupController* pickups = config.PickupController()) {
    // Points pass one to one as the amount: 15 points are handed on as 15 of the configured
    // currency type.
    pickups->ProcessCurrencyPickup(config.ScoreRewardTypeOverride(), points);
  }
}

// ---- the bike and the clock ----

Player* BonusMode::Bike() const {
  const PlayerState* state = runState_ ? runState_->PlayerState() : nullptr;
  return state ? state->GetPlayer() : nullptr;
}

// A fall leaves the frame untouched, so a dead bike counts as defeated too.
bool BonusMode::IsBikeDefeated() const {
  const Player* bike = Bike();
  const PlayerState* state = runState_ ? runState_->PlayerState() : nullptr;
  // No bike counts as defeated, so WaitForRevive keeps waiting until there is a live one.
  return bike == nullptr || bike->IsDead() || (state && state->IsDefeated());
}

bool BonusMode::RideTimeIsOver() {
  const flipride::RunTimer* timer = runState_ ? runState_->RunTimer() : nullptr;
  // Without a timer the ride counts as 0 seconds old. With a duration of 40, an elapsed 39.9 rides
  // on and 40.0 ends the ride.
  const double elapsed = timer ? timer->GetElapsedTime(false).TotalSeconds() : 0.0;
  return elapsed >= static_cast<double>(Config().BonusRunDuration());
}

float BonusMode::NormalTimeScale() const {
  const flipride::TimeManager* time = runState_ ? runState_->TimeManager() : nullptr;
  return time ? time->NormalTimeScale() : 1.0f;
}

void BonusMode::SetTimeScale(float scale) const {
  if (flipride::TimeManager* time = runState_ ? runState_->TimeManager() : nullptr) time->SetTimescaleTo(scale);
}

void BonusMode::SetTouch(bool enabled) const {
  ITouchBlocker* blocker = Port<ITouchBlocker>::Current();
  if (blocker == nullptr) return;
  if (enabled) {
    blocker->EnableTouch();
  } else {
    blocker->DisableTouch();
  }
}

// ---- the ride ----

engine::Routine BonusMode::Ride() {
  co_await EntryAnimation();
  while (!RideTimeIsOver()) co_await engine::NextFrame{};
  co_await EndingAnimation();
}

engine::Routine BonusMode::EntryAnimation() {
  // Touch stays off until the last line of this routine, so the player cannot steer while the bike
  // is held kinematic.
  SetTouch(false);
  if (Player* bike = Bike()) {
    bike->SetKinematic(true);
    // Scaled to nothing before the first wait, so the bike is not seen while the transition fades;
    // the entry animation scales it up later.
    bike->transform()->SetLocalScale(engine::Vector3::zero());
  }
  co_await WaitForTransition();
  ShowPortal();
  if (Player* bike = Bike()) {
    const engine::RoutineHandle scaling = bike->DoBonusRideModeEntryAnimation(Config().exitScaleSpeed);
    co_await scaling;
  }
  co_await ClosePortal();
  // Physics takes the bike back after the portal has closed and been destroyed, and the player's
  // input returns right after that.
  if (Player* bike = Bike()) bike->SetKinematic(false);
  SetTouch(true);
}

engine::Routine BonusMode::WaitForTransition() {
  const ITransitionScreen* screen = Port<ITransitionScreen>::Current();
  if (screen == nullptr || !screen->IsFading()) co_return;
  co_await engine::NextFrame{};
  // The port is read again after each frame, since the screen may be replaced or removed while
  // this waits; a missing screen ends the wait.
  while ((screen = Port<ITransitionScreen>::Current()) != nullptr && screen->IsFading()) {
    co_await engine::NextFrame{};
  }
}

engine::Routine BonusMode::EndingAnimation() {
  if (IsBikeDefeated()) co_await WaitForRevive();
  const GameManager* manager = GameManager::Instance();
  if (auto* hud = dynamic_cast<IPauseButtonHud*>(manager ? manager->Hud() : nullptr)) hud->HidePauseButton();
  co_await SlowDown();
  // Checked a second time because the bike can still crash while the world is slowing down. The
  // portal opens at the bike's position, so the bike has to be alive again first.
  if (IsBikeDefeated()) co_await WaitForRevive();
  ShowPortal();
  co_await PullInGems();
  if (Player* bike = Bike()) {
    const engine::RoutineHandle scaling = bike->DoBonusRideModeExitAnimation(Config().exitScaleSpeed);
    co_await scaling;
  }
  co_await ClosePortal();
  // Comes last, after the gems are collected, so that their currency can still be counted before
  // the run is closed.
  if (runState_ != nullptr) runState_->Finish(DeathReason::None, EndState::Victory);
}

engine::Routine BonusMode::WaitForRevive() {
  co_await engine::NextFrame{};
  while (IsBikeDefeated()) co_await engine::NextFrame{};
}

engine::Routine BonusMode::SlowDown() {
  const float normal = NormalTimeScale();
  float progress = 0.0f;
  while (true) {
    // Unscaled time is essential: scaled time would shrink along with the scale and progress would
    // never reach 1. At speed 1 and a normal scale of 1, frames of 0.25 seconds give the scales
    // 0.75, 0.5, 0.25 and 0.
    progress += engine::Time::unscaledDeltaTime() * Config().endSlowdownSpeed;
    SetTimeScale(normal * (1.0f - std::clamp(progress, 0.0f, 1.0f)));
    if (progress >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  // Order matters: the bike is made kinematic while the world stands still, so it does not ride on
  // when the normal scale returns. The portal and gem steps after this run at normal scale.
  if (Player* bike = Bike()) bike->SetKinematic(true);
  SetTimeScale(normal);
}

// ---- the portal ----

void BonusMode::ShowPortal() {
  const Player* bike = Bike();
  if (bike == nullptr) return;
  // A portal that already stands is reused and moved; otherwise one is made. It is stored in
  // `portal` so that ClosePortal can find it.
  BonusModeExit* exit = portal ? portal.Get() : MakePortal();
  if (exit == nullptr) return;
  portal = exit;
  exit->SetPosition(bike->transform()->position());
  exit->Open();
}

// In the game scene, so that a ride left half-way takes its portal along.
BonusModeExit* BonusMode::MakePortal() {
  const engine::GameObject* original = Config().portalTemplate.Get();
  if (original == nullptr) return nullptr;
  engine::GameObject* made = engine::Instantiate(*original);
  auto* exit = made->GetComponent<BonusModeExit>();
  if (exit == nullptr) {
    ZK::DevLog::LogError(CATEGORY, "The portal template " + original->name() + " has no BonusModeExit");
    // The clone is destroyed so that no stray object stays in the scene; the caller gets null and
    // shows no portal.
    engine::Object::Destroy(made);
  }
  return exit;
}

engine::Routine BonusMode::ClosePortal() {
  BonusModeExit* exit = portal.Get();
  if (exit == nullptr) co_return;
  exit->Close();
  while (portal && portal->IsBusy()) co_await engine::NextFrame{};
  if (BonusModeExit* closed = portal.Get()) engine::Object::Destroy(closed->gameObject());
  portal = nullptr;
}

// ---- the gems ----

std::vector<BonusMode::CurrencyAttraction> BonusMode::FindGems(engine::Vector3 target, float& longestPull) {
  const BonusModeSettings& config = Config();
  currencyGetResults = engine::Physics2D::OverlapCircleAll(engine::Vector2(target.x, target.y),
                                                           config.currencyPickupRadius, config.pickupLayer, true);
  std::vector<CurrencyAttraction> gems;
  longestPull = 0.0f;
  for (engine::Collider2D* collider : currencyGetResults) {
    BasePickup* pickup = collider ? collider->gameObject()->GetComponent<BasePickup>() : nullptr;
    if (pickup == nullptr) continue;
    // A pickup with several colliders is pulled once.
    const bool known = std::any_of(gems.begin(), gems.end(),
                                   [pickup](const CurrencyAttraction& gem) { return gem.coin.Get() == pickup; });
    if (known) continue;
    CurrencyAttraction& gem = gems.emplace_back();
    gem.coin = pickup;
    gem.pullTime = config.currencyPullTime.GetRandom();
    gem.rotationalSpeed = config.currencyRotationalSpeed.GetRandom();
    gem.distanceToTravel = engine::Vector3::Distance(pickup->transform()->position(), target);
    // The longest pull sets how long the whole gathering lasts. With pull times of 0.7 and 1.2 it
    // is 1.2; with no pickup among the hits it stays 0.
    longestPull = std::max(longestPull, gem.pullTime);
  }
  return gems;
}

engine::Routine BonusMode::PullInGems() {
  const Player* bike = Bike();
  if (bike == nullptr) co_return;
  // The target is taken once and stays valid because SlowDown has left the bike kinematic.
  const engine::Vector3 target = bike->transform()->position();
  float longest = 0.0f;
  std::vector<CurrencyAttraction> gems = FindGems(target, longest);
  if (currencyGetResults.empty()) co_return;
  float t = 0.0f;
  while (true) {
    const float dt = engine::Time::unscaledDeltaTime();
    t += dt;
    // Leaving before the gems are touched also keeps `t / longest` in Attract below 1 and free of
    // a division by zero, since a `longest` of 0 ends the loop on the first pass.
    if (t >= longest) break;
    for (CurrencyAttraction& gem : gems) {
      // A collected gem is inactive and so not visible, which keeps it from being collected again
      // in later frames.
      if (gem.pullTime <= t && gem.IsVisible()) {
        Collect(gem);
      } else {
        Attract(gem, target, t, longest, dt, Config());
      }
    }
    co_await engine::NextFrame{};
  }
  // Sweeps up what the loop left: the gem with the longest pull is still out when the loop breaks.
  // Gems are put on the target first, then the visible ones are collected.
  for (CurrencyAttraction& gem : gems) {
    if (engine::Transform* coin = gem.CoinTransform()) coin->SetPosition(target);
    if (gem.IsVisible()) Collect(gem);
  }
  co_await engine::NextFrame{};
}

void BonusMode::Attract(CurrencyAttraction& gem, engine::Vector3 target, float t, float longest, float dt,
                        const BonusModeSettings& settings) {
  engine::Transform* coin = gem.CoinTransform();
  // A zero pull time would divide by zero below; such a gem is left to PullInGems to collect.
  if (coin == nullptr || gem.pullTime <= 0.0f) return;
  const engine::Vector3 moved =
      engine::Vector3::MoveTowards(coin->position(), target, gem.distanceToTravel * dt / gem.pullTime);
  // Turning about the target keeps the coin's distance to it, so the spiral does not delay the
  // arrival. A gem 3 units away with a pull time of 1 second closes 0.06 units in a frame of 0.02
  // seconds, whatever the turn.
  const float turn = settings.currencyRotationalCurve.Evaluate(t / longest) * gem.rotationalSpeed * dt;
  // Turning about the bike by -turn turns the coin with it; its own spin by
  // +turn undoes that, so only its place changes.
  coin->SetPosition(TurnedAbout(moved, target, -turn));
}

void BonusMode::Collect(CurrencyAttraction& gem) {
  BasePickup* coin = gem.coin.Get();
  if (coin == nullptr) return;
  // Hidden before the pickup is handled, so IsVisible is already false whatever HandlePickup sets
  // off.
  coin->gameObject()->SetActive(false);
  coin->HandlePickup();
}

}  // namespace flipride
